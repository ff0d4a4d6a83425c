#include "players/Player.h"

namespace pelmora {
namespace {

/// Fetches each mokli from the left ledge, lets it settle on the pad, and carries it gently to the right.
void play(Hands& hands, BallType side) {
    const auto drag = [&](float from, float to, int frames) {
        hands.drag(seenBy(side, {from, 100}), seenBy(side, {to, 100}), frames);
    };
    const auto mokliIsOnLeftLedge = [side] {
        const auto mokli = spot("Mokli_*", side);
        return mokli && seenBy(side, mokli->at).x < 60;
    };
    while (true) {
        hands.wait(1);
        drag(600, 100, 100);
        hands.wait(1.2);
        drag(100, 400, 100);
        hands.waitUntil(mokliIsOnLeftLedge, 5);
    }
}

const PlayerOf player(SceneType::Transfer, play);

}  // namespace
}  // namespace pelmora
