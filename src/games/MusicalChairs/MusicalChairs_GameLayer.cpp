/*
 * Sets out a ring of stools and a row of moklies for each side, then judges where the dragged ones
 * are let go. Each mokli reports its touches here: a touch may begin if that side's hand is free,
 * and its end frees the hand and looks for a stool in reach. When a side's whole row is seated,
 * touches stop and a short delay leads to the win show, whose last action opens the menu.
 */
#include "games/MusicalChairs/MusicalChairs_GameLayer.h"

#include <algorithm>

#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr int kStools = 7;
constexpr int kMokliesEach = 4;
constexpr float kReach = 1.6f;  // the box in which a mokli finds a stool, in sizes of its picture
constexpr const char* kConfetti = "MusicalChairs_WinParticle.plist";

}  // namespace

MusicalChairs_GameLayer::MusicalChairs_GameLayer() : GameBaseLayer(FallType::Vertical) {
    ParticleSystem::preload(kConfetti);
    createGameLayer();
}

void MusicalChairs_GameLayer::createGameLayer() {
    createStools();
    for (int index = 0; index < kMokliesEach; ++index) {
        for (const BallType side : kSides) createMokli(side, index);
    }
}

void MusicalChairs_GameLayer::createStools() {
    // On a screen 768 wide the ring's radius is 240 - 7 = 233.
    const float radius = screenSize().width / 768 * 240 - 7;
    for (int i = 0; i < kStools; ++i) {
        const Vec2 place = screenCentre() + direction(2 * kPi * static_cast<float>(i) / kStools) * radius;
        stools_.push_back(add(make<MusicalChairs_Stool>(), {.at = place}));
    }
}

void MusicalChairs_GameLayer::createMokli(BallType side, int index) {
    const Picture picture = mokliPicture(side, index + 1);
    const float gap = 50 * layoutUnit();
    // Half of the width that four pictures and three gaps leave over: with a width of 768,
    // pictures of 100 and gaps of 50 it is (768 - 400 - 150) / 2 = 109.
    const float margin =
        std::trunc((screenSize().width - kMokliesEach * picture.width() - (kMokliesEach - 1) * gap) / 2);
    const Vec2 place =
        Vec2{margin + static_cast<float>(index) * (picture.width() + gap), gap} + picture.size().centre();
    moklies_[side].push_back(add(make<MusicalChairs_Mokli>(picture, side, *this),
                                 {.at = Vec2{place.x, seenBy(side, place).y}, .rotation = facing(side), .z = 2}));
}

// The create methods append to these lists, so they have to be cleared before the next round is
// built.
void MusicalChairs_GameLayer::cleanGameLayer() {
    for (auto& row : moklies_) discard(row);
    discard(stools_);
}

void MusicalChairs_GameLayer::setTouchDelegate() {
    // A flag left over from an earlier hold would make touchBegan refuse that side.
    holding_ = {};
    for (const auto& row : moklies_) {
        for (const auto& mokli : row) mokli->setTouchDelegate();
    }
}

void MusicalChairs_GameLayer::removeTouchDelegate() {
    for (const auto& row : moklies_) {
        for (const auto& mokli : row) mokli->removeTouchDelegate();
    }
}

bool MusicalChairs_GameLayer::touchBegan(BallType side) {
    // The exchange sets the flag and returns its old value, so a second finger is refused and the
    // first keeps its hold.
    if (std::exchange(holding_[side], true)) return false;
    playGrabSound();
    return true;
}

void MusicalChairs_GameLayer::touchEnded(MusicalChairs_Mokli& mokli) {
    holding_[mokli.side()] = false;
    checkStool(mokli);
}

void MusicalChairs_GameLayer::checkStool(MusicalChairs_Mokli& mokli) {
    // With a size of 100 the box is 160 wide, so a stool's centre may lie up to 80 to either side.
    // Of several free stools in the box, the first in ring order is taken, not the nearest.
    const Rect reach = Rect::around(mokli.position(), mokli.size() * kReach);
    const auto stool = std::ranges::find_if(
        stools_, [&](const auto& seat) { return !seat->isOccupied() && reach.contains(seat->position()); });
    if (stool == stools_.end()) return;
    // This marks the mokli as seated at once, so the check below counts it while it is still
    // sliding.
    mokli.sitOn(**stool);

    if (!std::ranges::all_of(moklies_[mokli.side()], &MusicalChairs_Mokli::isSeated)) return;
    removeTouchDelegate();
    winner_ = mokli.side();
    scheduleOnce(&MusicalChairs_GameLayer::willWin, 0.4f);
}

void MusicalChairs_GameLayer::willWin() {
    for (const auto& mokli : moklies_[winner_]) {
        add(make<ParticleSystem>(kConfetti), {.at = mokli->position(), .scale = sizeScale()});
        winAction(*mokli, mokli == moklies_[winner_].back());
    }
}

void MusicalChairs_GameLayer::winAction(MusicalChairs_Mokli& mokli, bool last) {
    constexpr float kRest = MusicalChairs_Mokli::kScale;
    // Both halves of the swelling together last as long as the turn, 0.8 seconds, and end at the
    // resting scale.
    Action twirl = together(rotateBy(0.8f, 360), sequence(scaleTo(0.4f, 1.2f * kRest), scaleTo(0.4f, kRest)));
    // Only one mokli carries the sound and the menu, so they come once and not four times.
    if (last) {
        playEffect("fx7.mp3");
        twirl = sequence(twirl, delay(1), [this] { showGameOverMenu(); });
    }
    mokli.run(std::move(twirl));
}

}  // namespace pelmora
