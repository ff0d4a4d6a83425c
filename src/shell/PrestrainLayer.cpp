/*
 * Shows a tutorial while two bars fill, then swaps them for two ready toggles and starts the game
 * once both are on. The bars run on a fixed timer of 2.5 seconds. edges_ holds each side's frame,
 * bar and ready flag, and the end of the red bar leads on to the toggles. Two counters that
 * outlive the layer decide when the host is told to show and hide the banner.
 */
#include "shell/PrestrainLayer.h"

#include "Tools/AnimationHelper.h"
#include "Tools/GameData.h"
#include "Tools/JavaHelper.h"
#include "Tools/SoundManager.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "shell/Widgets.h"

namespace pelmora {
namespace {

constexpr float kLoadingSeconds = 2.5f;

// The banner comes and goes with the first of every three games.
constexpr unsigned kBannerPeriod = 3;
unsigned screensShown = 0;
unsigned gamesStarted = 0;

}  // namespace

PrestrainLayer::PrestrainLayer(SceneType scene) {
    setName(GameData::getSceneName(SceneType::Prestrain));
    add(make<ColorLayer>(Color{225, 242, 253}));
    add(sprite("Tutorial_bg.jpg"), {.at = screenCentre()});
    const auto tutorial =
        add(sprite(fmt::format("Tutorial_{}.jpg", GameData::getSceneName(scene))), {.at = screenCentre(), .tag = 886});
    showLoad(tutorial->height());
    loadResource();
    // The counter is read before it goes up, so screens 1, 4 and 7 show the banner.
    if (screensShown++ % kBannerPeriod == 0) tellHost("showBannerAds_CPP");
}

void PrestrainLayer::showLoad(float tutorialHeight) {
    const auto atEdge = [tutorialHeight](BallType side) {
        // For a tutorial 800 points high this is 404 below the centre, 4 past its edge; seenBy and
        // facing adapt it to each side.
        return Placement{.at = seenBy(side, screenCentre() - Vec2{0, 0.505f * tutorialHeight}),
                         .rotation = facing(side)};
    };
    for (const BallType side : kSides) edges_[side].frame = add(sprite("Prestrain_Loading1.png"), atEdge(side));
    for (const BallType side : kSides)
        edges_[side].bar = add(make<ProgressBar>("Prestrain_Loading2.png", 0), atEdge(side));
}

void PrestrainLayer::loadResource() {
    const Action fill = progress(kLoadingSeconds, 0, 100);
    // Both bars fill alike, but only this one has the callback, so the toggles are made once.
    edges_.red().bar->run(sequence(fill, [this] {
        SoundManager::getInstance().unloadEffects();
        showReadyButton();
    }));
    edges_.blue().bar->run(fill);
}

void PrestrainLayer::showReadyButton() {
    // The side drawn here pops in after 0.1 seconds and the other after 0.2.
    const BallType first = randomBit() ? BallType::Blue : BallType::Red;
    for (const BallType side : kSides) {
        const auto state = [side](int ready) {
            const Picture picture =
                fmt::format("Prestrain_ReadyButton_{}_{}_{}.png", numberOf(side), ready, languageSuffix());
            return Looks{picture};
        };
        // A menu follows one finger, so each player needs their own.
        const auto toggle =
            add(make<Menu>())
                ->add(make<MenuToggle>(std::vector{state(0), state(1)}, [this, side] { toggleReady(side); }),
                      {.at = edges_[side].frame->position(),
                       .rotation = facing(side),
                       .scale = 0,
                       .tag = 20 + indexOf(side)});
        // Stays off until moveItem's pop-in has finished, so it cannot be tapped while it grows.
        toggle->setEnabled(false);
        moveItem(*toggle, side == first ? 0.1f : 0.2f);
    }
    hideLoadingBar();
}

void PrestrainLayer::hideLoadingBar() {
    for (const Edge& edge : edges_) {
        edge.frame->run(scaleTo(0.2f, 0));
        edge.bar->run(scaleTo(0.2f, 0));
    }
}

void PrestrainLayer::moveItem(MenuToggle& toggle, float wait) {
    toggle.run(
        sequence(delay(wait), popIn(0.2f, [] { playEffect("fx4.mp3"); }), [&toggle] { toggle.setEnabled(true); }));
}

void PrestrainLayer::toggleReady(BallType side) {
    playButtonEffect();
    // A second tap takes the ready state back; only a tap that leaves both sides on schedules the
    // start.
    edges_[side].ready = !edges_[side].ready;
    if (edges_.red().ready && edges_.blue().ready) scheduleOnce(&PrestrainLayer::startGame, 0.2f);
}

void PrestrainLayer::startGame() {
    AnimationHelper::getInstance().changeScene(0);
    if (gamesStarted++ % kBannerPeriod == 0) tellHost("hideBannerAds_CPP");
}

}  // namespace pelmora
