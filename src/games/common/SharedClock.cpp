/*
 * Runs two strips as one time limit, of which red's alone carries the callback. Both must be added
 * before the clock starts, stops or resets, since each of these goes through both.
 */
#include "games/common/SharedClock.h"

#include "games/common/Common.h"

namespace pelmora {

Ref<ClockStrip> addClockStrip(Node& layer, BallType side, Vec2 iconAt) {
    return layer.add(make<ClockStrip>(side, iconAt), {.at = seenBy(side, {}), .rotation = facing(side)});
}

void SharedClock::addStrip(Node& layer, BallType side, Vec2 iconAt) {
    strips_[side] = addClockStrip(layer, side, Picture("UI_Progress_BG.png").size().at(iconAt.x, iconAt.y));
}

void SharedClock::start(float seconds, std::function<void()> timeIsUp) {
    // The strip that calls back steps last, so both are empty by then.
    strips_.blue()->runDown(100 / seconds);
    // A limit of 20 seconds gives a rate of 100 / 20 = 5.
    strips_.red()->runDown(100 / seconds, std::move(timeIsUp));
}

void SharedClock::stop() {
    for (const auto& strip : strips_) strip->stop();
}

void SharedClock::reset() {
    for (const auto& strip : strips_) strip->reset();
}

}  // namespace pelmora
