/*
 * Runs the round as a chain of beats: startGame() waits, shootBullet() adds one enemy against each
 * lead and calls startGame() again. Enemies report back through removeEnemy() and gameOver(), and
 * the latter breaks the chain and freezes what is on screen. Touches take a separate path:
 * fingers_ records which fingers began in which half, and each lead follows at most one of them.
 */
#include "games/AvoidBacteria/AvoidBacteria_GameLayer.h"

namespace pelmora {
namespace {

constexpr int kBeatsPerTempo = 20;
constexpr int kFastestBeat = 100;
constexpr float kFadeSeconds = 0.8f;

/// From a second down to half of one, by tenths.
float secondsToBeat(int beatsSoFar) {
    // Beats 0 to 19 wait a full second; without the first case, beat 19 would already count as 20
    // / 20. Beat 20 gives 21 / 20 = 1, so 0.9 seconds, and from beat 99 on it stays at 5, so 0.5.
    const int tempo = beatsSoFar < kBeatsPerTempo ? 0 : std::min(beatsSoFar + 1, kFastestBeat) / kBeatsPerTempo;
    return 1 - 0.1f * static_cast<float>(tempo);
}

}  // namespace

AvoidBacteria_GameLayer::AvoidBacteria_GameLayer() : GameBaseLayer(FallType::Horizontal) {
    addGlassDivider(*this, 0);
    for (const BallType side : kSides) leads_[side] = add(make<AvoidBacteria_Lead>(side));
    refreshNewGame();
}

void AvoidBacteria_GameLayer::refreshNewGame() {
    beats_ = 0;
    for (const auto& lead : leads_) lead->reset();
}

void AvoidBacteria_GameLayer::startGame() {
    run(sequence(delay(secondsToBeat(beats_++)), [this] { shootBullet(); }));
}

void AvoidBacteria_GameLayer::shootBullet() {
    playEffect("fx13.mp3");
    for (const auto& lead : leads_) enemies_.push_back(add(make<AvoidBacteria_Enemy>(*lead, *this)));
    startGame();
}

void AvoidBacteria_GameLayer::removeEnemy(AvoidBacteria_Sprite& enemy) {
    std::erase_if(enemies_, [&](const auto& listed) { return listed.get() == &enemy; });
}

void AvoidBacteria_GameLayer::gameOver(Winner winner) {
    playEffect("fx22.mp3");
    removeTouchDelegate();
    // The pending beat is an action of this layer, so this ends the chain. The loser's fade runs
    // on the lead itself and is started afterwards.
    stopActions();
    for (const auto& enemy : enemies_) {
        enemy->stopActions();
        // An enemy still updating could report another hit and end the game twice.
        enemy->unscheduleUpdate();
    }
    const auto& loser = winner == Winner::Red ? leads_.blue() : leads_.red();
    loser->run(sequence(together(scaleTo(kFadeSeconds, 1.4f), fadeOut(kFadeSeconds)),
                        [this, winner] { showGameOverLayer(winner); }));
    playEffect("fx7.mp3");
}

void AvoidBacteria_GameLayer::setTouchDelegate() {
    touches_ = listenToAll({.began = [this](auto touches) { touchBegan(touches); },
                            .moved = [this](auto touches) { touchMoved(touches); },
                            .released = [this](auto touches) { touchEnded(touches); }});
}

void AvoidBacteria_GameLayer::removeTouchDelegate() {
    touches_.reset();
    // Lifts go unheard from here on, so the fingers are forgotten now rather than left behind as
    // stale ids.
    didBecomeActive();
}

void AvoidBacteria_GameLayer::didBecomeActive() {
    for (const auto& lead : leads_) lead->follow({});
    fingers_ = {};
}

void AvoidBacteria_GameLayer::touchBegan(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // The half where a finger lands decides whose it is until it lifts, even if it crosses the
        // middle.
        fingers_[touch.location.y < screenCentre().y ? BallType::Red : BallType::Blue].push_back(touch.id);
    }
    setTouch();
}

void AvoidBacteria_GameLayer::setTouch() {
    for (const BallType side : kSides) {
        // The front is the oldest finger, so a second one in the same half waits its turn.
        if (!fingers_[side].empty()) leads_[side]->follow(fingers_[side].front());
    }
}

void AvoidBacteria_GameLayer::touchMoved(std::span<const Touch> touches) {
    for (const auto& lead : leads_) {
        for (const Touch& touch : touches) lead->touchMoved(touch);
    }
}

/// A mokli whose finger lifts takes up the oldest finger still down in its half, from where that finger is now.
void AvoidBacteria_GameLayer::touchEnded(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        for (const BallType side : kSides) {
            // Erased before the next finger is chosen, or the mokli would take up the one that has
            // just lifted. With 7 and 9 down, lifting 7 leaves 9 at the front.
            std::erase(fingers_[side], touch.id);
            if (!leads_[side]->follows(touch.id)) continue;
            leads_[side]->follow(fingers_[side].empty() ? std::nullopt : std::optional{fingers_[side].front()});
        }
    }
}

}  // namespace pelmora
