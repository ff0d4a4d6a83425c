/*
 * Builds a result overlay: the constructor lays the background and credits a mission, then addView
 * fills each side with its buttons. Buttons appear after a delay, pop in, and when clicked post
 * whatever signal the derived view names for them. Every layer constructed counts as one finished
 * round for the missions, so build one per result.
 */
#include "shell/ResultLayer.h"

#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "Tools/SoundManager.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Button.h"
#include "shell/CommonBGLayer.h"
#include "shell/Widgets.h"

namespace pelmora {
namespace {

void advanceMission() {
    const GameData& data = GameData::getInstance();
    const std::string game = data.getGameInfo(data.getLs()).ID;
    for (const Mission& mission : MissionManager::getInstance().getCurrentMissions()) {
        // The first current mission for this game gets the step and is saved at once; a second one
        // for the same game would get nothing.
        if (mission.Game != game) continue;
        MissionManager::getInstance().increaseMissionProgressWithID(mission.MissionID);
        GameData::writeMissionProgressToFile();
        return;
    }
}

}  // namespace

void ResultView::showResumeButton() {
    const GameData& data = GameData::getInstance();
    resumeShown_ = data.getCurrentRoundCount() < data.getChooseRound();
    if (!resumeShown_) return;
    run(sequence(delay(0.6f),
                 [this] { createButton(resumePicture_, 0.6f * screenSize().width, GameOverButton::Resume); }));
}

void ResultView::showMainButton() {
    // Reads resumeShown_, so showResumeButton has to run first. On a 640 wide screen the button
    // stands at 256 beside a resume button at 384, or at 320 when alone.
    const float x = (resumeShown_ ? 0.4f : 0.5f) * screenSize().width;
    run(sequence(delay(0.5f), [this, x] { createButton("UI_MainButton", x, GameOverButton::Main); }));
}

void ResultView::createButton(std::string_view name, float x, GameOverButton kind) {
    // Starts too small to see, until popIn scales it up.
    const auto button =
        add(make<Button>(buttonLooks(name)),
            {.at = Vec2{x, fromReference(0, 118.5f).y}, .scale = 0.00001f, .tag = static_cast<int>(kind)});
    button->onClick([this, kind] {
        playButtonEffect();
        post(signalOf(kind));
    });
    button->run(sequence(delay(0.1f), popIn()));
}

ResultLayer::ResultLayer() {
    add(CommonBGLayer::create(FallType::Horizontal));
    advanceMission();
}

void ResultLayer::addView(BallType side, const Ref<ResultView>& view) {
    view->showResumeButton();
    view->showMainButton();
    add(view, {.at = seenBy(side, {}), .rotation = facing(side), .z = indexOf(side)});
}

}  // namespace pelmora
