/*
 * Sets up nodes that fill the screen, taking the size from the director at the time they are
 * built.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Size screenSize() {
    return director().designSize();
}

Layer::Layer(Size size) {
    // Position now means the bottom-left corner, while the anchor set next remains the pivot for
    // turning and scaling.
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setSize(size);
}

bool Layer::init() {
    setSize(screenSize());
    return true;
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : Layer(size) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Pose& pose) const {
    renderer.quad({}, pose.transform, {{}, size()}, {}, Tint::of(color(), pose.opacity));
}

}  // namespace engine
