#pragma once

#include "games/common/ClockStrip.h"

namespace pelmora {

/// Adds a strip in that player's corner of a layer that spans the screen.
Ref<ClockStrip> addClockStrip(Node& layer, BallType side, Vec2 iconAt);

/// One time limit for both players, with a strip in the corner of each.
class SharedClock {
public:
    /// The icon's place is in fractions of the strip's size.
    void addStrip(Node& layer, BallType side, Vec2 iconAt);

    void start(float seconds, std::function<void()> timeIsUp);
    void stop();
    void reset();

private:
    PerSide<Ref<ClockStrip>> strips_;
};

}  // namespace pelmora
