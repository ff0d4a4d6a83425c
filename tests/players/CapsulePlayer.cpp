#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Whether a ball of the capsule's colour is passing, with no cap yet on that player's side.
bool fits(const Seen& capsule, BallType side) {
    const std::string colour = capsule.picture.substr(capsule.picture.find('_'));
    return std::ranges::any_of(see("character" + colour), [&](const Seen& ball) {
        const auto isItsCap = [&](const Seen& cap) { return distance(cap.at, ball.at) < 100; };
        return std::abs(ball.at.x - capsule.at.x) < 30 && std::ranges::none_of(see(capsule.picture, side), isItsCap);
    });
}

/// Caps every ball that it can, from both sides.
void play(Hands& hands, BallType /*side*/) {
    while (true) {
        for (const BallType side : kSides) {
            for (const Seen& capsule : see("Capsule", side)) {
                if (fits(capsule, side)) hands.tap(capsule.at);
            }
        }
        hands.frames(4);
    }
}

const PlayerOf player(SceneType::Capsule, play);

}  // namespace
}  // namespace pelmora
