#pragma once

// Draws from the second generator, the one that games may reseed.

#include <array>
#include <utility>

#include "engine/core/Chance.h"

namespace pelmora {

inline float dealBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(engine::dealFraction());
}

/// Reseeds from the calendar first, so all shuffles within one second make the same swaps.
template <typename Item, size_t Size>
void shuffleByTime(std::array<Item, Size>& items) {
    engine::seedDeal(engine::calendarTime());
    for (size_t i = 0; i + 1 < Size; ++i) {
        const size_t share = engine::kDealMax / (Size - i) + 1;
        std::swap(items[i], items[i + static_cast<size_t>(engine::dealNumber()) / share]);
    }
}

}  // namespace pelmora
