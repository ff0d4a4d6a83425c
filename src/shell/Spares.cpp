/*
 * Implements a dark veil that can hold back touches, and a node that draws an object with a
 * sprite's shape cut out. The mask works on a canvas of its own: the object is painted first, then
 * the sprite lowers the alpha already there.
 */
#include "shell/Spares.h"

#include "engine/render/Renderer.h"

namespace pelmora {

Ref<WaitingLayer> WaitingLayer::create() {
    auto layer = create(kBlack, 180);
    // Claiming every touch in `began` is what lets the listener swallow it; the layer keeps the
    // listener in touches_.
    layer->touches_ = layer->listen({.swallows = true, .began = [](const Touch&) { return true; }});
    return layer;
}

Ref<WaitingLayer> WaitingLayer::create(Color color, int opacity, Size size) {
    return make<WaitingLayer>(color, opacity, size);
}

Ref<Mask> Mask::createMaskForObject(Ref<Node> object, Ref<Sprite> mask) {
    auto node = make<Mask>();
    node->initWithObject(std::move(object), std::move(mask));
    return node;
}

bool Mask::initWithObject(Ref<Node> object, Ref<Sprite> mask) {
    object_ = std::move(object);
    // Set before the call because setMask does nothing while mask_ is empty, and the blend would
    // then never be set.
    mask_ = mask;
    setMask(std::move(mask));
    canvas_ = add(make<RenderTexture>(screenSize()), {.at = screenCentre()});
    canvas_->setBlend({Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha});
    return true;
}

void Mask::setObject(Ref<Node> object) {
    if (object_) object_ = std::move(object);
}

void Mask::setMask(Ref<Sprite> mask) {
    if (!mask_) return;
    mask_ = std::move(mask);
    // Multiplies the alpha on the canvas by one minus the sprite's: a sprite alpha of 0.25 leaves
    // 0.75, and 1 leaves nothing.
    mask_->setBlend({Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha});
}

void Mask::paint(std::optional<Tint> clear) {
    if (!canvas_) return;
    canvas_->paint(clear, [this](Renderer& renderer) {
        object_->visit(renderer, {});
        // From here on colours stay as they are, so the sprite itself is not seen.
        renderer.writeAlphaOnly();
        mask_->visit(renderer, {});
    });
}

}  // namespace pelmora
