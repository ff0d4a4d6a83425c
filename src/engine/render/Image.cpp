/*
 * Keeps pictures as SDL surfaces with four bytes a pixel, and decodes, halves and saves them.
 * Decoding converts to that layout with no gaps between rows, which lets pixels() give the whole
 * picture as one span, and multiplies the colours by their alpha. An image without a surface is
 * empty: its size is 0 and it has no pixels.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

void premultiply(std::span<Tint> pixels) {
    for (Tint& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](uint8_t value) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
            return static_cast<uint8_t>((value * alpha + 127) / 255);
        };
        pixel = pixel.a == 0 ? Tint{} : Tint{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

void Image::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Image::Image(int columns, int rows)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, columns, rows, 32, SDL_PIXELFORMAT_RGBA32)) {}

Image Image::decode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // SDL_TRUE has the loader close the stream. Bytes it cannot read give null, and so an empty
    // image.
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Image Image::adopt(SDL_Surface* surface) {
    Image image;
    image.surface_.reset(surface);
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4)) {
        // The converted copy is made before reset() frees the old surface. If the conversion
        // fails, the image is empty.
        image.surface_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    premultiply(image.pixels());
    return image;
}

int Image::width() const {
    return surface_ ? surface_->w : 0;
}

int Image::height() const {
    return surface_ ? surface_->h : 0;
}

std::span<Tint> Image::pixels() const {
    if (!surface_) return {};
    return {static_cast<Tint*>(surface_->pixels), static_cast<size_t>(width()) * static_cast<size_t>(height())};
}

Tint Image::at(int column, int row) const {
    return pixels()[static_cast<size_t>(row) * static_cast<size_t>(width()) + static_cast<size_t>(column)];
}

Image Image::halved() const {
    // A side never falls below 1: 5 x 1 gives 2 x 1.
    Image half(std::max(1, width() / 2), std::max(1, height() / 2));
    SDL_SoftStretchLinear(surface(), nullptr, half.surface(), nullptr);
    return half;
}

bool Image::savePng(const std::string& path) const {
    // Drops the alpha. As decoded colours are already multiplied by it, the picture looks as it
    // would over black.
    const std::unique_ptr<SDL_Surface, Free> opaque(SDL_ConvertSurfaceFormat(surface(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

}  // namespace engine
