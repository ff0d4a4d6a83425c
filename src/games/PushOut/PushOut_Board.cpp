/*
 * Builds the soft-bodied giants and moves them by setting the speed of their centre body. Sliders
 * hold that body to a vertical line and tie two points of the rim to it. The brake is linear
 * damping, so whatever starts a move has to lift the damping first.
 */
#include "games/PushOut/PushOut_Board.h"

#include "games/common/Common.h"

namespace pelmora {
namespace {

constexpr float kFaceSeconds = 0.2f;
constexpr float kLeashForce = 4e8f;

// The rim's radius and that of its small bodies add up to 0.48 + 0.48 / 24 = 0.5 of the screen's
// height, half the distance between the two edges on which the giants start.
kbPhysicalSprite::Anatomy anatomy() {
    const float radius = 0.48f * screenSize().height;
    return {.ringCount = PushOut_BlobSprite::kRingCount,
            .drawScale = 1.045f,
            .centreRadius = radius / 4,
            .ringBodyRadius = radius / 24,
            .ringRadius = radius,
            .centre = {.friction = 0},
            .ring = {.density = 1, .friction = 1},
            .spokes = {.hertz = 6, .dampingRatio = 1},
            .springs = {.hertz = 6, .dampingRatio = 1},
            .ringFixedRotation = true};
}

}  // namespace

PushOut_BlobSprite::PushOut_BlobSprite(const World& world, Vec2 position, Picture picture, BallType side)
    : kbPhysicalSprite(world, position, anatomy(), std::move(picture), side) {}

// The enumerator's number becomes part of the file name and also indexes Faces, so reordering Face
// would mismatch the pictures.
std::string PushOut_Board::faceFile(BallType side, Face face) {
    return fmt::format("PushOut_Ball_{}_{}.png", numberOf(side), static_cast<int>(face));
}

// The ground is kept by reference for the leash, so it must outlive the board.
PushOut_Board::PushOut_Board(const World& world, const Body& ground, BallType side, Faces faces)
    : PushOut_BlobSprite(world, seenBy(side, screenAt(0.5f, 0)), faceFile(side, Normal), side),
      ground_(ground),
      faces_(std::move(faces)) {
    world.addSlider(getCenterBody(), ground, {0, 1}, false);
    // Guiding the top and the bottom of the rim keeps the two giants from rolling round each other.
    for (const size_t pole : {kRingCount / 4, 3 * kRingCount / 4}) {
        world.addSlider(ringBody(pole), getCenterBody(), {0, 1}, false);
    }
}

void PushOut_Board::showFaces(Face now, Face soon) {
    if (!faces_[now] || !faces_[soon]) return;
    stopActions();
    setPicture(faces_[now]);
    run(sequence(delay(kFaceSeconds), [this, soon] { setPicture(faces_[soon]); }));
}

// Replaces the speed instead of adding to it, so repeated shoves don't build up.
void PushOut_Board::impulseFight(float speed) {
    getCenterBody()->SetLinearVelocity({0, speed});
}

void PushOut_Board::popOut(float speed) {
    pulseAbsorption(0);
    impulseFight(speed);
}

void PushOut_Board::impulseOver(float speed) {
    leash_ = world().drag(ground_, getCenterBody(), screenCentre(), kLeashForce, false);
    popOut(speed);
}

}  // namespace pelmora
