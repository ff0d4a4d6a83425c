#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// A colour and its alpha, as a pixel or a vertex holds them: premultiplied.
struct Tint {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Tint of(Color color, float opacity = 1) {
        const auto scaled = [opacity](float value) { return static_cast<uint8_t>(value * opacity + 0.499f); };
        return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
    }
    constexpr bool operator==(const Tint&) const = default;
};

/// Pixels in memory, top row first. It touches no device, so any thread may make one.
class Image {
public:
    Image() = default;
    /// Fully transparent.
    Image(int columns, int rows);

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static Image decode(std::string_view bytes);
    /// Takes over a surface, which may be null.
    static Image adopt(SDL_Surface* surface);

    bool empty() const { return !surface_; }
    int width() const;
    int height() const;
    std::span<Tint> pixels() const;
    SDL_Surface* surface() const { return surface_.get(); }
    Tint at(int column, int row) const;
    /// Half as wide and high, but at least one pixel.
    Image halved() const;
    /// Ignores alpha. False when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, Free> surface_;  // decoded pixels stay where the decoder put them
};

}  // namespace engine
