/*
 * Creates a centre body, then the ring around it, then the springs between them, and draws the
 * picture over wherever those bodies now are. The order in the ring matters throughout, because a
 * body's index also decides which part of the picture is pinned to it.
 */
#include "games/blob/kbPhysicalSprite.h"

namespace pelmora {

kbPhysicalSprite::kbPhysicalSprite(World world, Vec2 position, const Anatomy& anatomy, Picture picture, BallType type)
    : world_(std::move(world)), anatomy_(anatomy), picture_(std::move(picture)) {
    initBlob(position, type);
}

void kbPhysicalSprite::initBlob(Vec2 position, BallType type) {
    centre_ = world_.createBody({.type = b2_dynamicBody, .at = position, .data = UserData(numberOf(type))});
    centre_.addCircle(anatomy_.centreRadius, anatomy_.centre);
    createAroundBody(position);
}

void kbPhysicalSprite::createAroundBody(Vec2 position) {
    for (size_t i = 0; i < anatomy_.ringCount; ++i) {
        ring_.push_back(sphere(position + ringDirection(i, anatomy_.ringCount) * anatomy_.ringRadius));
    }
    createSpring(world_, ring_, anatomy_.springs);
    joinToCenterBody(world_, centre_, ring_, anatomy_.spokes);
}

Body kbPhysicalSprite::sphere(Vec2 position) const {
    Body body =
        world_.createBody({.type = b2_dynamicBody, .at = position, .fixedRotation = anatomy_.ringFixedRotation});
    body.addCircle(anatomy_.ringBodyRadius, anatomy_.ring);
    return body;
}

void kbPhysicalSprite::stop() const {
    centre_.stop();
    // The ring has to stop too, or its speed would drag the centre off again through the springs.
    for (const Body& body : ring_) body.stop();
}

Rect kbPhysicalSprite::extent() const {
    // Based on the ring's radius at rest, not on its present shape: a radius of 50 and a draw
    // scale of 1.2 give a square of 120 points.
    return Rect::around(centre(), Size{2, 2} * (anatomy_.ringRadius * anatomy_.drawScale));
}

void kbPhysicalSprite::draw(Renderer& renderer, const Pose& pose) const {
    const Vec2 middle = centre();
    KBRenderBallDrawCommand fan(picture_);
    fan.add(middle, kMiddle);
    for (size_t i = 0; i < ring_.size(); ++i) {
        // Body 0, to the right, takes {0, 0.5}, the picture's left edge. The picture's fractions
        // run downwards, so the same subtraction gives the body at the top the picture's top edge.
        fan.add(middle + (ring_[i].position() - middle) * anatomy_.drawScale,
                kMiddle - ringDirection(i, ring_.size()) / 2);
    }
    fan.close();
    fan.onDraw(renderer, pose.transform);
}

}  // namespace pelmora
