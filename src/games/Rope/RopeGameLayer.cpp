/*
 * Runs the elixir hunt of two swinging moklies. Touches only record which fingers are down in each
 * half and set that half's swing reeling. The frame update does the rest in order: it spawns
 * elixirs, advances the swings and then tests their new hit boxes against each elixir. A hit
 * scores at once, but the elixir stays listed until its fade ends, and hitPending_ holds off
 * further tests meanwhile.
 */
#include "games/Rope/RopeGameLayer.h"

#include <algorithm>

#include "games/common/Deal.h"
#include "games/common/FreePlace.h"

namespace pelmora {
namespace {

constexpr size_t kMostElixirs = 4;
constexpr int kSpawnFrames = 120;  // at least, and less than twice as many
constexpr float kElixirSpacing = 200;
constexpr float kVanishSeconds = 0.15f;

/// Blue comes first throughout, and so wins a dead heat.
constexpr std::array kTurnOrder{BallType::Blue, BallType::Red};

/// Somewhere in the ring that the moklies sweep.
Vec2 placeInRing() {
    const float radius = screenSize().height * dealBetween(0.1f, 0.3f);
    return screenCentre() + direction(toRadians(static_cast<float>(randomBelow(360)))) * radius;
}

}  // namespace

RopeGameLayer::RopeGameLayer() : OutrightWinLayer(kVanishSeconds) {
    add(sprite("center.png"), {.at = screenCentre(), .scale = 0.5f, .z = 1});
    for (const BallType side : kTurnOrder) {
        swings_[side] = add(make<RopeSwing>(side), {.at = screenCentre()});
        const BallType rival = rivalOf(side);
        boards_[rival] =
            add(make<RopeScoreboard>(rival), {.at = seenBy(rival, screenAt(0.5f, 0.1f)), .rotation = facing(rival)});
    }
}

void RopeGameLayer::setTouchDelegate() {
    touches_ = listen({
        .began =
            [this](const Touch& touch) {
                // Each touch is accepted, because release() has to hear of the same finger later.
                hold(touch);
                return true;
            },
        .released = [this](const Touch& touch) { release(touch); },
    });
}

/// The fingers that it followed are no longer heard, so none of them may go on reeling once play resumes.
void RopeGameLayer::removeTouchDelegate() {
    touches_.reset();
    for (const BallType side : kSides) {
        fingers_[side].clear();
        swings_[side]->setReeling(false);
    }
}

BallType RopeGameLayer::halfOf(const Touch& touch) {
    // Judged by where the finger came down, so one that slides over the middle is still released
    // from the half that counted it.
    return touch.start.y > screenCentre().y ? BallType::Blue : BallType::Red;
}

void RopeGameLayer::hold(const Touch& touch) {
    const BallType half = halfOf(touch);
    fingers_[half].push_back(touch.id);
    swings_[half]->setReeling(true);
}

/// A half lets its rope run out only once its last finger is off.
void RopeGameLayer::release(const Touch& touch) {
    const BallType half = halfOf(touch);
    std::erase(fingers_[half], touch.id);
    swings_[half]->setReeling(!fingers_[half].empty());
}

void RopeGameLayer::refreshNewGame() {
    for (const auto& swing : swings_) swing->reset();
    for (const auto& board : boards_) board->setScore(0);
    discard(elixirs_);
    // Discarded elixirs can't be relied on to finish their fade, which is what normally clears
    // this flag. Left set, it would block all collecting.
    hitPending_ = false;
}

void RopeGameLayer::startGame() {
    for (const auto& swing : swings_) swing->start();
    scheduleUpdate();
    createElixirs();
}

void RopeGameLayer::update(float /*seconds*/) {
    // The limit is drawn anew each frame, which favours short waits: at a count of 130 a remainder
    // from 0 to 10 is enough, and at 239 any will do. The count restarts even if the ring was full
    // and nothing was added.
    if (framesSinceSpawn_++ >= dealNumber() % kSpawnFrames + kSpawnFrames) {
        createElixirs();
        framesSinceSpawn_ = 0;
    }
    for (const auto& swing : swings_) swing->advance();
    if (hitPending_) return;
    // Nothing is erased from elixirs_ during this loop, since removal waits for the fade.
    for (const auto& elixir : elixirs_) checkIntersection(*elixir);
}

void RopeGameLayer::createElixirs() {
    if (elixirs_.size() >= kMostElixirs) return;
    createElixir();
    // Half of the deals add a second elixir. The limit is checked again because the first may have
    // been the fourth.
    if (dealNumber() % 2 == 1 && elixirs_.size() < kMostElixirs) createElixir();
}

void RopeGameLayer::createElixir() {
    playEffect("fx19.mp3");
    const auto elixir = sprite("elixir.png");
    // Placed before it joins elixirs_, or it would be measured against itself and find its own
    // place taken.
    resetElixirPosition(*elixir);
    elixirs_.push_back(add(elixir));
}

void RopeGameLayer::resetElixirPosition(Sprite& elixir) const {
    // A place counts as taken when it is within 200 scaled points of an elixir already there.
    elixir.setPosition(drawFreePlace(placeInRing, [this](Vec2 place) {
        return std::ranges::any_of(elixirs_, [place](const auto& other) {
            return distance(other->position(), place) < kElixirSpacing * sizeScale();
        });
    }));
}

void RopeGameLayer::checkIntersection(Sprite& elixir) {
    bool hit = false;
    // The loop doesn't stop at the first hit, so an elixir that both moklies touch scores for
    // both.
    for (const BallType side : kTurnOrder) {
        if (!swings_[side]->hitBox().intersects(elixir.bounds())) continue;
        collect(side);
        hit = true;
    }
    if (!hit) return;
    hitPending_ = true;
    // The reference stays valid during the fade because elixirs_ still owns the sprite.
    elixir.run(sequence(together(scaleTo(kVanishSeconds, 0.001f), fadeOut(kVanishSeconds)),
                        [this, &elixir] { removeElixir(elixir); }));
}

void RopeGameLayer::collect(BallType side) {
    RopeScoreboard& board = *boards_[side];
    board.setScore(board.getScore() + 1);
    if (board.isAtTarget()) gameOver(side);
    playEffect("fx6.mp3");
}

void RopeGameLayer::removeElixir(Sprite& elixir) {
    elixir.removeFromParent();
    // Erased after leaving its parent, as this may drop the last reference. The sprite must not be
    // touched afterwards.
    std::erase(elixirs_, &elixir);
    hitPending_ = false;
}

}  // namespace pelmora
