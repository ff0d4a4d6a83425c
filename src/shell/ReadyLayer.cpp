/*
 * Shows the countdown one number at a time, both sides' digits growing and fading together for 0.6
 * s. The end of blue's fade calls finishedAction, which shows the next number or, after 0, posts
 * the start and removes the layer. From 3 down to 0 that takes about 2.4 s.
 */
#include "shell/ReadyLayer.h"

#include "Tools/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "shell/Signals.h"

namespace pelmora {

ReadyLayer::ReadyLayer() {
    showNumber();
    // Posted while the layer is still being built, so an observer has to be registered before
    // create().
    post(signals::kCountDown);
}

void ReadyLayer::showNumber() {
    playEffect("fx5.mp3");
    countdownAction(BallType::Blue);
    countdownAction(BallType::Red);
}

void ReadyLayer::countdownAction(BallType side) {
    constexpr float kSecondsEach = 0.6f;
    const Picture picture = fmt::format("UI_ReadyNumber_{}_{}.png", indexOf(side), number_);
    if (!picture) return;
    const auto digit =
        add(sprite(picture), {.at = fromReference(384, isRed(side) ? 198 : 824), .rotation = facing(side)});
    const Action fading = together(scaleTo(kSecondsEach, 1.6f), fadeOut(kSecondsEach));
    // Blue's digit alone carries the callback; with one on each side, number_ would drop twice per
    // step.
    digit->run(isRed(side) ? fading : sequence(fading, [this] { finishedAction(); }));
}

void ReadyLayer::finishedAction() {
    if (number_ != 0) {
        --number_;
        showNumber();
        return;
    }
    post(signals::kStartGame);
    removeFromParent();
}

}  // namespace pelmora
