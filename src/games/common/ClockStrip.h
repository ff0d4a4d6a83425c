#pragma once

#include "Tools/Types.h"
#include "engine/scene/ProgressBar.h"

namespace pelmora {

/// The time that is left: a bar in a side's colour along that player's edge, with a little clock on it. Its frames are
/// in "UIImages.plist", and its anchor is its bottom-left corner.
class ClockStrip final : public Sprite {
public:
    ClockStrip(BallType side, Vec2 iconAt);

    float percent() const { return bar_->percent(); }
    /// Loses so many percent in each second, and calls back at the end of the second in which it has run out.
    void runDown(float percentPerSecond, std::function<void()> empty = {});
    void stop() { bar_->stopActions(); }
    /// Full, stopped and steady.
    void reset();

    /// Does nothing while the icon is already blinking.
    void blinkIcon(float seconds);
    void steadyIcon();

private:
    Ref<ProgressBar> bar_;
    Ref<Sprite> icon_;
};

}  // namespace pelmora
