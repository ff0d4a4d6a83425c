#include "players/Player.h"

namespace pelmora {
namespace {

/// The first column from the left whose tubes are further apart than the average.
float safeX() {
    const std::vector<Seen> tubes = see("Space_Tube");  // red's from the left, then blue's from the right
    const auto gap = [&](size_t column) { return tubes[19 - column].at.y - tubes[column].at.y; };
    float average = 0;
    for (size_t column = 0; column < 10; ++column) average += gap(column) / 10;
    size_t column = 0;
    while (column < 9 && gap(column) < average + 10) ++column;
    return tubes[column].at.x;
}

/// Steps to a safe tube, while the rival stays on an unsafe one.
void play(Hands& hands, BallType side) {
    while (true) {
        for (const Seen& mokli : see("Mokli_" + std::string(nameOf(side)) + "_1.png")) {
            const float toTheRight = (safeX() - mokli.at.x) * (isRed(side) ? 1 : -1);
            if (mokli.opacity == 255 && std::abs(toTheRight) > 20) {
                hands.tap(seenBy(side, screenAt(toTheRight > 0 ? 0.8f : 0.2f, 0.08f)));
            }
        }
        hands.wait(0.1);
    }
}

const PlayerOf player(SceneType::Space, play);

}  // namespace
}  // namespace pelmora
