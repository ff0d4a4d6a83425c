/*
 * Gives a sprite a texture of its own, and fills it by collecting the drawing in a local renderer
 * that the device then draws into the texture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Device.h"

namespace engine {

// Fractions are cut off: 100.7 by 50.2 makes 100 by 50.
RenderTexture::RenderTexture(Size size)
    : Sprite(Picture(make<Texture>(Image(static_cast<int>(size.width), static_cast<int>(size.height))))) {}

void RenderTexture::paint(std::optional<Tint> clear, const std::function<void(Renderer&)>& drawing) {
    Renderer renderer;
    drawing(renderer);
    device().drawToTexture(renderer, *picture().texture(), clear);
}

}  // namespace engine
