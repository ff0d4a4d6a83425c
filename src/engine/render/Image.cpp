#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void premultiply(std::vector<Tint>& pixels) {
    for (Tint& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](uint8_t value) {
            return static_cast<uint8_t>((value * alpha + 127) / 255);
        };
        pixel = pixel.a == 0 ? Tint{} : Tint{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * static_cast<size_t>(rows)) {}

Image Image::decode(std::string_view bytes) {
    if (bytes.empty()) return {};
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Image Image::adopt(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) return {};
    Image image;
    image.width = source->w;
    image.height = source->h;
    image.pixels.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const auto* row = static_cast<const Tint*>(source->pixels);
    for (int y = 0; y < image.height; ++y, row += static_cast<size_t>(source->pitch) / sizeof(Tint)) {
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    premultiply(image.pixels);
    return image;
}

Tint Image::at(int column, int row) const {
    return pixels.at(static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column));
}

bool Image::savePng(const std::string& path) const {
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    return opaque &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                             opaque->pixels, opaque->pitch) == 0 &&
           IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

}  // namespace engine
