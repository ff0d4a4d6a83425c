/*
 * Draws a stencil and then the children it bounds, and provides a box that can serve as one.
 */
#include "engine/scene/Clipping.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Pose& parent) const {
    if (!isVisible()) return;
    const Renderer::Scope scope(renderer);
    renderer.beginStencil(options_.inverted, options_.alphaThreshold);
    // Only the transform is handed on, so fading this node does not shift the alpha that the
    // threshold tests.
    stencil_->visit(renderer, {poseUnder(parent).transform});
    renderer.endStencil();
    Node::visit(renderer, parent);
}

Rect BoxShape::extent() const {
    return Rect::around(box_.centre(), {box_.size.width + borderWidth_, box_.size.height + borderWidth_});
}

void BoxShape::draw(Renderer& renderer, const Pose& pose) const {
    renderer.quad({}, pose.transform, extent(), {}, Tint::of(color(), pose.opacity));
}

}  // namespace engine
