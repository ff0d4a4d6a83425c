#pragma once

#include <concepts>

#include "Tools/Types.h"

namespace pelmora {

/// Draws places until one is free. Since the field may be full, it gives up in the end and takes the last one drawn.
Vec2 drawFreePlace(std::invocable auto draw, std::predicate<Vec2> auto isTaken) {
    constexpr int kMostDraws = 1000;
    Vec2 place = draw();
    for (int draws = 1; draws < kMostDraws && isTaken(place); ++draws) place = draw();
    return place;
}

}  // namespace pelmora
