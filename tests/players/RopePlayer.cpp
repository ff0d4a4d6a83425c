#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

float radiusOf(const Seen& seen) {
    return distance(seen.at, screenCentre());
}

Seen mokliOf(BallType side) {
    return *spot(isRed(side) ? "Mokli_Red_*" : "Mokli_Blue_*");
}

/// Swings at the radius of the innermost elixir, and keeps the rival's mokli away from the elixir nearest to it.
void play(Hands& hands, BallType side) {
    constexpr float kMidRing = 205;
    const BallType rival = rivalOf(side);
    PerSide<bool> holding;
    const auto hold = [&](BallType half, bool wanted) {
        if (std::exchange(holding[half], wanted) == wanted) return;
        wanted ? hands.down(numberOf(half), seenBy(half, {500, 100})) : hands.up(numberOf(half));
    };

    while (true) {
        if (const auto elixirs = see("elixir.png"); !elixirs.empty()) {
            hold(side, radiusOf(mokliOf(side)) > radiusOf(std::ranges::min(elixirs, {}, radiusOf)) - 30);
            const auto fromRival = [at = mokliOf(rival).at](const Seen& elixir) { return distance(elixir.at, at); };
            hold(rival, radiusOf(std::ranges::min(elixirs, {}, fromRival)) > kMidRing);
        }
        hands.frame();
    }
}

const PlayerOf player(SceneType::Rope, play);

}  // namespace
}  // namespace pelmora
