#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// The stones that each player has yet to throw, as pale icons on either side of their zone.
class RemainingBlobIndicator final : public Layer {
public:
    static constexpr size_t kStonesEach = 4;
    /// The kinds of a player's stones, which are thrown last first.
    using Kinds = std::array<int, kStonesEach>;

    RemainingBlobIndicator(const PerSide<Kinds>& kinds, const Rect& redZone);

    void eliminateOneBlobOfColor(BallType side) { icons_[side].at(--remaining_[side])->setVisible(false); }

private:
    PerSide<std::array<Ref<Sprite>, kStonesEach>> icons_;
    PerSide<size_t> remaining_{{kStonesEach, kStonesEach}};
};

}  // namespace pelmora
