#pragma once

#include "games/common/Common.h"
#include "games/common/LeadingFinger.h"

namespace pelmora {

/// Blue's syringe, needle down. It copies the moves of one finger that came down in the top half: in each frame the
/// one that moves it furthest.
class Syringe final : public Sprite {
public:
    Syringe();

    /// Where a mokli hangs on the needle.
    Vec2 getNeedlePoint() const { return position() - Vec2{0, 0.75f * height()}; }
    void pushPlunger();

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void update(float seconds) override;
    /// Where a step takes the syringe, which stays in its room.
    Vec2 steppedBy(Vec2 step) const;

    LeadingFinger<Vec2> leader_;
    Listener listener_;
};

}  // namespace pelmora
