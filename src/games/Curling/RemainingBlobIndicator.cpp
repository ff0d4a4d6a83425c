/*
 * Lays out four half-size icons per player, two on each side of the zone. Places are worked out
 * for red and turned for blue by seenBy().
 */
#include "games/Curling/RemainingBlobIndicator.h"

namespace pelmora {
namespace {

/// The face that a stone wears, from kind 1 on.
constexpr std::array kFaces{2, 4, 3};

}  // namespace

RemainingBlobIndicator::RemainingBlobIndicator(const PerSide<Kinds>& kinds, const Rect& redZone) : Layer(screenSize()) {
    for (const BallType side : kSides) {
        for (size_t i = 0; i < kStonesEach; ++i) {
            const Picture icon = mokliPicture(side, kFaces.at(static_cast<size_t>(kinds[side][i] - 1)));
            // At half scale a quarter of the width is half of what shows, so the icon just touches
            // the zone's edge. Indices 0 and 1 go right, 2 and 3 left, even ones below the middle
            // and odd ones above.
            const Vec2 place{i < 2 ? redZone.right() + icon.width() / 4 : redZone.left() - icon.width() / 4,
                             redZone.centre().y + (i % 2 == 0 ? -icon.height() : icon.height()) / 2};
            icons_[side][i] = add(sprite(icon), {.at = seenBy(side, place),
                                                 .rotation = facing(side),
                                                 .scale = 0.5f,
                                                 .opacity = 90,
                                                 .tag = 100 * numberOf(side) + static_cast<int>(i)});
        }
    }
}

}  // namespace pelmora
