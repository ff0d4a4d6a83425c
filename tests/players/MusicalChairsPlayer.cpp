/*
 * Pairs a mokli that has no stool within 10 units with a stool that has no mokli as near, using
 * one search both ways round, and drags the first onto the second.
 */
#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

std::optional<Seen> firstApart(const std::vector<Seen>& these, const std::vector<Seen>& from) {
    for (const Seen& one : these) {
        if (std::ranges::none_of(from, [&](const Seen& other) { return distance(one.at, other.at) < 10; })) return one;
    }
    return {};
}

/// Drags each mokli that still stands to a free stool.
void play(Hands& hands, BallType side) {
    while (true) {
        const auto stools = see("MusicalChairs_Stool");
        const auto mokli = firstApart(see("Mokli_" + std::string(nameOf(side)) + "_*"), stools);
        const auto stool = firstApart(stools, see("MusicalChairs_Mokli"));
        // With nobody standing or no stool free, this pass does nothing, and the next looks
        // afresh.
        if (mokli && stool) hands.drag(mokli->at, stool->at, 20);
        hands.wait(0.2);
    }
}

const PlayerOf player(SceneType::MusicalChairs, play);

}  // namespace
}  // namespace pelmora
