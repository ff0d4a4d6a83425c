/*
 * Empties a progress bar in steps of one second, each of which starts the next from its callback,
 * and blinks a clock icon independently of it.
 */
#include "games/common/ClockStrip.h"

#include <fmt/core.h>

namespace pelmora {

ClockStrip::ClockStrip(BallType side, Vec2 iconAt) : Sprite("UI_Progress_BG.png") {
    setAnchor(kBottomLeft);
    bar_ = add(make<ProgressBar>(fmt::format("UI_ClockStrip_{}.png", numberOf(side)), 100), {.anchor = kBottomLeft});
    icon_ = add(sprite("UI_Progress_Clock.png"), {.at = iconAt, .tag = 71});
}

void ClockStrip::runDown(float percentPerSecond, std::function<void()> empty) {
    constexpr float kRounding = 1e-3f;  // thirtieths do not add up to 100
    const float from = percent();
    if (from > kRounding) {
        // From 100 at 40 percent a second, the steps start at 100, 60 and 20, and `empty` is
        // called after the third. On a bar that is already empty it is called at once.
        bar_->run(sequence(progress(1, from, from - percentPerSecond),
                           [this, percentPerSecond, empty = std::move(empty)] { runDown(percentPerSecond, empty); }));
    } else if (empty) {
        empty();
    }
}

void ClockStrip::reset() {
    // Stops the running step first, so that it cannot move the bar again after the refill.
    stop();
    steadyIcon();
    bar_->setPercent(100);
}

void ClockStrip::blinkIcon(float seconds) {
    if (!icon_->hasActions()) icon_->run(forever(sequence(toggleVisibility(), delay(seconds))));
}

void ClockStrip::steadyIcon() {
    icon_->stopActions();
    // The blinking may have been stopped while the icon was hidden.
    icon_->setVisible(true);
}

}  // namespace pelmora
