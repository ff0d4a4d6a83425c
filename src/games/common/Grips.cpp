/*
 * Keeps the fingers that hold a thing in the order they took it; the last one leads.
 */
#include "games/common/Grips.h"

#include <algorithm>

namespace pelmora {

void Grips::take(TouchId finger, Vec2 point) {
    // A finger already listed is removed first, so each is there once and the newest grip leads.
    lift(finger);
    fingers_.push_back({finger, point});
}

bool Grips::move(TouchId finger, Vec2 point) {
    const auto found = std::ranges::find(fingers_, finger, &Finger::id);
    if (found == fingers_.end()) return false;
    found->point = point;
    // Other fingers' points are stored too, since `handOver` tests them later.
    return found == fingers_.end() - 1;
}

bool Grips::lift(TouchId finger) {
    const bool led = !fingers_.empty() && fingers_.back().id == finger;
    std::erase_if(fingers_, [finger](const Finger& held) { return held.id == finger; });
    return led;
}

// Goes back from the newest finger and drops for good those whose point is refused.
std::optional<Vec2> Grips::handOver(const std::function<bool(Vec2 point)>& takes) {
    while (!fingers_.empty() && !takes(fingers_.back().point)) fingers_.pop_back();
    if (fingers_.empty()) return std::nullopt;
    return fingers_.back().point;
}

}  // namespace pelmora
