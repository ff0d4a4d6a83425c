/*
 * Keeps a mokli standing on its tube every frame and turns the tube's rise into an effect: a ghost
 * fades, and the player's own is pressed flat unless the tube is safe. Updates stop once either
 * effect is complete, and setPos or reset starts them again.
 */
#include "games/Space/Space_Ball.h"

namespace pelmora {
namespace {

constexpr float kScale = 0.6f;
constexpr float kFlat = 0.06f;  // of its usual height

}  // namespace

Space_Ball::Space_Ball(BallType colour, bool ghost, SpaceBallDelegate& delegate)
    : Sprite(mokliPicture(colour, 1)),
      ghost_(ghost),
      delegate_(delegate),
      threshold_(std::trunc(spaceBetweenTubes() / 2 - height() * kScale)) {
    setScale(kScale);
    setOpacity(baseOpacity());
}

void Space_Ball::setPos(Space_Tube& tube) {
    tube_ = &tube;
    standOnTube();
    scheduleUpdate();
}

void Space_Ball::reset() {
    setScale(kScale);
    standOnTube();
    armed_ = true;
    squashed_ = false;
    run(sequence(fadeTo(0.1f, baseOpacity()), [this] { scheduleUpdate(); }));
}

void Space_Ball::standOnTube() {
    setPosition(tube_->position() + Vec2{0, height() * scale().y / 2});
}

void Space_Ball::update(float /*seconds*/) {
    standOnTube();
    if (ghost_) {
        fadeWithRise();
    } else if (armed_) {
        squashWithRise();
    }
}

void Space_Ball::fadeWithRise() {
    // With a threshold of 60, a rise of 30 halves the ghost's opacity from 100 to 50.
    const float gone = tube_->rise() / threshold_;
    if (gone > 0) setOpacity(static_cast<int>(static_cast<float>(baseOpacity()) * (1 - gone)));
    if (gone >= 1) unscheduleUpdate();
}

void Space_Ball::squashWithRise() {
    const float halfHeight = height() * kScale / 2;
    // With a space of 200 and a drawn height of 40 the threshold is 60. Squashing then starts at a
    // rise of 80, is half done at 90 and would reach zero height at 100, where kFlat takes over.
    const float excess = tube_->rise() - threshold_ - halfHeight;
    if (excess < 0) return;
    // Moves end on safe tubes too, so nobody can step away once the squashing has begun.
    delegate_.disableMove();
    if (tube_->isSafe()) return;

    squashed_ = true;
    const float left = 1 - excess / halfHeight;
    setScale({kScale, kScale * std::max(left, kFlat)});
    if (left > kFlat) {
        standOnTube();
    } else {
        setPosition(tube_->position());
        unscheduleUpdate();
    }
}

}  // namespace pelmora
