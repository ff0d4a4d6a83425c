/*
 * Supplies the measures and physics from which the base class builds a soft body: a centre, a ring
 * of small bodies around it, and the joints between them. The type passed to the constructor picks
 * the ball's set or the paddle's.
 */
#include "games/PinBall/PinBall_BlobSprite.h"

#include "Tools/MokliHelper.h"

namespace pelmora {
namespace {

// In Box2D a restitution above 1 throws the centre back faster than it came; PinBall_Ball caps the
// speed afterwards.
kbPhysicalSprite::Anatomy ballAnatomy() {
    return {.ringCount = PinBall_BlobSprite::kRingCount,
            .drawScale = 1.2f,
            .centreRadius = 16 * sizeScale(),
            .ringBodyRadius = 2 * sizeScale(),
            .ringRadius = 32 * sizeScale(),
            .centre = {.density = 1, .friction = 0, .restitution = 1.2f},
            .ring = {.density = 0.1f, .friction = 0},
            .spokes = {.hertz = 10},
            .springs = {.hertz = 10, .collideConnected = true},
            .ringFixedRotation = false};
}

// The mask is 0xFFFD, all bits but that of the walls. The rim, at 120 against the centre's 100,
// can therefore reach past a wall.
kbPhysicalSprite::Anatomy paddleAnatomy() {
    // A rim that met the walls could hook through one and stay torn, so only the centre is stopped by them.
    constexpr uint16_t kAllButWalls = 0xFFFF ^ PinBall_BlobSprite::kWalls;
    return {.ringCount = PinBall_BlobSprite::kRingCount,
            .drawScale = 1,
            .centreRadius = 100 * sizeScale(),
            .ringBodyRadius = 4 * sizeScale(),
            .ringRadius = 120 * sizeScale(),
            .centre = {.friction = 0},
            .ring = {.density = 0.2f, .friction = 0, .mask = kAllButWalls},
            .spokes = {.hertz = 12},
            .springs = {.hertz = 0},
            .ringFixedRotation = false};
}

}  // namespace

PinBall_BlobSprite::PinBall_BlobSprite(const World& world, Vec2 position, Picture picture, BallType type)
    : kbPhysicalSprite(world, position, type == BallType::Neutral ? ballAnatomy() : paddleAnatomy(), std::move(picture),
                       type) {}

}  // namespace pelmora
