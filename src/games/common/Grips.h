#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Tools/Types.h"

namespace pelmora {

/// The fingers that have hold of one piece, so that it moves as one finger moves it however many are on it. The newest
/// leads, since a finger that lands takes hold afresh; the others wait their turn, and the lift of one of them lets go
/// of nothing. When the one that leads lifts, the newest of the others that can still take hold where it is takes over.
class Grips {
public:
    /// A finger has taken hold there, and leads from now on.
    void take(TouchId finger, Vec2 point);
    /// Notes where a finger has gone. True for the one that leads, whose moves the piece follows.
    bool move(TouchId finger, Vec2 point);
    /// Forgets a finger. True when it led, in which case the piece lets go and hands over.
    bool lift(TouchId finger);
    /// Offers the lead to the fingers still down, newest first: the first whose point the piece `takes` leads from now
    /// on, and the piece takes hold where it is. Those turned down are forgotten. Nothing when none is taken.
    std::optional<Vec2> handOver(const std::function<bool(Vec2 point)>& takes);
    void clear() { fingers_.clear(); }

private:
    struct Finger {
        TouchId id;
        Vec2 point;
    };

    std::vector<Finger> fingers_;  // the newest last
};

}  // namespace pelmora
