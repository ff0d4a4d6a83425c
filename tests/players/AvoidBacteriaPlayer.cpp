#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

constexpr float kStride = 6;  // points a frame
constexpr float kFarEnough = 130;

struct Germ {
    Vec2 at;
    Vec2 velocity;
};

/// The germs that are in sight, each with how far it has come since the frame before.
std::vector<Germ> watchGerms(const std::vector<Germ>& before) {
    std::vector<Germ> germs;
    for (const Seen& germ : see("AvoidBacteria_Enemy")) {
        const auto same = std::ranges::find_if(before, [&](const Germ& old) { return distance(old.at, germ.at) < 3; });
        germs.push_back({germ.at, same == before.end() ? Vec2{} : germ.at - same->at});
    }
    return germs;
}

/// How well a mokli would fare that made for a place: by the nearest that a germ comes, and then by the room it has.
float safety(Vec2 from, Vec2 to, Vec2 home, const std::vector<Germ>& germs) {
    float nearest = kFarEnough;
    for (float frames = 4; frames <= 60; frames += 4) {
        const Vec2 mokli = mix(from, to, frames * kStride / std::max(distance(from, to), 1.0f));
        for (const Germ& germ : germs) {
            const Vec2 gap = germ.at + germ.velocity * frames - mokli;
            nearest = std::min(nearest, std::max(std::abs(gap.x), std::abs(gap.y)));
        }
    }
    return nearest - distance(to, home) / 50;
}

/// Dodges, until a germ finds the rival, who does not.
void play(Hands& hands, BallType side) {
    const Vec2 home = seenBy(side, {320, 284});
    const Rect room = Rect::around(home, {520, 440});
    Vec2 finger = spot("AvoidBacteria_Lead", side).value_or(Seen{.at = home}).at;
    hands.down(1, finger);
    for (std::vector<Germ> germs;; hands.frame()) {
        germs = watchGerms(germs);
        std::vector<Vec2> places{finger};
        for (float turn = 0; turn < 12; ++turn) places.push_back(room.clamp(finger + direction(turn * kPi / 6) * 120));
        const Vec2 best = std::ranges::max(places, {}, [&](Vec2 place) { return safety(finger, place, home, germs); });
        finger = mix(finger, best, kStride / std::max(distance(finger, best), 1.0f));
        hands.move(1, finger);
    }
}

const PlayerOf player(SceneType::AvoidBacteria, play);

}  // namespace
}  // namespace pelmora
