#pragma once

#include <string>

#include "engine/render/Device.h"

struct SDL_Window;

namespace engine {

/// Bits a pixel that the GL context is asked for.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// The GL view: a window with its OpenGL ES 2 context, or a frame that no display shows.
class Window {
public:
    struct Options {
        std::string title;
        Size size;  ///< on a display, it is shrunk to fit
        bool fullscreen = false;
        bool offscreen = false;
    };

    /// Throws, saying what is wrong, without a display or without ES 2.
    void open(const Options& options, const ContextAttributes& attributes = {});
    void close();
    bool isOpen() const { return window_ != nullptr; }

    /// A picture among the resources.
    void setIcon(std::string_view file);
    /// In pixels.
    Size frameSize() const;
    /// In the units that the mouse moves in, which on a dense display are larger than pixels.
    Size windowSize() const;
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

Window& window();

}  // namespace engine
