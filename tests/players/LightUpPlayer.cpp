#include "players/Player.h"

namespace pelmora {
namespace {

constexpr TouchId kFinger = 1;
constexpr float kLaunchHeight = 180;
constexpr float kLeadFrames = 14;  // about as long as the flight to the cage's mouth

float cageX() {
    return spot("LightUp_Bottle.png")->at.x;
}

/// Carries a mokli along a little ahead of the cage's mouth, and flicks it straight in.
void shoot(Hands& hands, BallType side, Vec2 hand) {
    const float y = seenBy(side, {0, kLaunchHeight}).y;
    hands.down(kFinger, hand);
    for (int i = 0; i < 40; ++i) {
        const float before = cageX();
        hands.frame();
        hand = mix(hand, {cageX() + (cageX() - before) * kLeadFrames, y}, 0.25f);
        hands.move(kFinger, hand);
    }
    hands.slide(kFinger, hand, {hand.x, seenBy(side, {0, kLaunchHeight + 90}).y}, 5);
    hands.up(kFinger);
}

void play(Hands& hands, BallType side) {
    while (true) {
        for (const Seen& mokli : see("LightUp_Ball", side)) {
            if (seenBy(side, mokli.at).y > 220 || std::abs(mokli.at.x - 320) > 260) continue;
            shoot(hands, side, mokli.at);
            break;
        }
        hands.wait(0.3);
    }
}

const PlayerOf player(SceneType::LightUp, play);

}  // namespace
}  // namespace pelmora
