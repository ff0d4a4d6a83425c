#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Whether the next column of obstacles has one in the lane at that height.
bool isBlocked(const Seen& vehicle, float y) {
    std::vector<Seen> ahead = see("race_obstacle.png");
    std::erase_if(ahead, [&](const Seen& obstacle) { return obstacle.at.x < vehicle.at.x - 80; });
    if (ahead.empty()) return false;
    const float nearest = std::ranges::min(ahead, {}, [](const Seen& obstacle) { return obstacle.at.x; }).at.x;
    return std::ranges::any_of(
        ahead, [&](const Seen& obstacle) { return obstacle.at.x < nearest + 60 && std::abs(obstacle.at.y - y) < 40; });
}

/// Steers round the obstacles up to a score of 40, and then lets go of the wheel.
void play(Hands& hands, BallType /*side*/) {
    while (true) {
        const auto vehicle = spot("race_vehicle.png");
        if (vehicle && std::stoi(spot("ScoreLabel")->text) < 40 && isBlocked(*vehicle, vehicle->at.y)) {
            const float aboveMiddle = vehicle->at.y - screenCentre().y;
            const bool down = std::abs(aboveMiddle) > 40 ? aboveMiddle > 0 : !isBlocked(*vehicle, vehicle->at.y - 160);
            hands.tap(spot(down ? "race_red_btn.png" : "race_blue_btn.png")->at);
        } else {
            hands.frame();
        }
    }
}

const PlayerOf player(SceneType::Race, play);

}  // namespace
}  // namespace pelmora
