#include <fmt/core.h>

#include "players/Player.h"

namespace pelmora {
namespace {

/// Works out a sum that is written in the codes of its character map.
int solve(const std::string& sum) {
    constexpr char kPlus = ':';
    constexpr char kEquals = '<';
    int value = sum[0] - '0';
    for (size_t i = 1; sum[i] != kEquals; i += 2) value += (sum[i] == kPlus ? 1 : -1) * (sum[i + 1] - '0');
    return value;
}

/// Answers every sum, until the clock runs out.
void play(Hands& hands, BallType side) {
    while (true) {
        if (const auto sum = spot("formula_alphabet_*", side)) {
            hands.tap(spot(fmt::format("formula_*_{}.png", solve(sum->text)), side)->at);
        }
        hands.wait(0.5);
    }
}

const PlayerOf player(SceneType::Formula, play);

}  // namespace
}  // namespace pelmora
