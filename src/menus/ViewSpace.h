#pragma once

#include "Tools/Types.h"

/// The menu's view is shown upside down, so its pieces are laid out as blue sees them.
namespace pelmora {

/// A point of blue's layout, or its counterpart in red's.
inline Vec2 inViewOf(BallType side, Vec2 point) {
    return seenBy(rivalOf(side), point);
}
/// The rotation that is upright for a player.
constexpr float facingInView(BallType side) {
    return facing(rivalOf(side));
}

/// The rotation of the pictures that are drawn landscape.
inline constexpr float kLandscape = -90;

/// To and fro by an offset, once a second, for ever.
inline Action beckon(Vec2 offset) {
    return forever(sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset)));
}

}  // namespace pelmora
