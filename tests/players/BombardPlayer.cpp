#include "players/Player.h"

namespace pelmora {
namespace {

constexpr float kWideOfTheArena = 45;
constexpr float kShellSpeed = 9.9f;  // points a frame

struct Drifter {
    Vec2 at;
    Vec2 step;  // in a frame
    bool wanted;
};

/// Whether a shell at this aim would strike a wanted mokli before it came anywhere near another one.
bool isCleanShot(BallType cannon, float aim, const std::vector<Drifter>& moklies) {
    for (float frame = 15; frame < 80; ++frame) {
        const Vec2 shell = seenBy(cannon, screenAt(0.5f, 0.1f) + direction(toRadians(90 - aim)) * kShellSpeed * frame);
        for (const auto& [at, step, wanted] : moklies) {
            if (distance(at + step * frame, shell) < (wanted ? 12 : 45)) return wanted;
        }
    }
    return false;
}

float chooseAim(BallType cannon, const std::vector<Drifter>& moklies) {
    for (float aim = 0; aim < kWideOfTheArena; ++aim) {
        for (const float way : {aim, -aim}) {
            if (isCleanShot(cannon, way, moklies)) return way;
        }
    }
    return kWideOfTheArena;
}

/// Turns both cannons on the rival's moklies, and shoots wide when there is no clean shot.
void play(Hands& hands, BallType side) {
    const auto isNearlyLoaded = [] { return spot("muzzle.png").value_or(Seen{.opacity = 0}).opacity > 230; };
    while (true) {
        hands.waitUntil(isNearlyLoaded);
        const auto before = see("Mokli_*");
        hands.frame();
        const auto now = see("Mokli_*");
        if (now.size() != before.size()) continue;

        std::vector<Drifter> moklies;
        for (size_t i = 0; i < now.size(); ++i) {
            moklies.push_back(
                {now[i].at, now[i].at - before[i].at, now[i].picture.find(nameOf(side)) == std::string::npos});
        }
        for (const BallType cannon : kSides) {
            const float aim = std::remainder(spot("cannon_*", cannon)->angle - facing(cannon), 360.0f);
            hands.down(1, seenBy(cannon, {320 + 4 * aim, 200}));
            hands.move(1, seenBy(cannon, {320 + 4 * chooseAim(cannon, moklies), 200}));
            hands.up(1);
        }
    }
}

const PlayerOf player(SceneType::Bombard, play);

}  // namespace
}  // namespace pelmora
