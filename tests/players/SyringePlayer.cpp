#include <algorithm>

#include "players/Player.h"

namespace pelmora {
namespace {

constexpr TouchId kRedFinger = 41;
constexpr float kRunUpY = 440;

/// The middle of the widest gap in the vessel's wall.
float gapX() {
    const std::vector<Seen> boxes = see("perforation.png");
    const size_t left = boxes[1].at.x - boxes[0].at.x > boxes[2].at.x - boxes[1].at.x ? 0 : 1;
    return (boxes[left].at.x + boxes[left + 1].at.x) / 2;
}

/// The highest mokli in reach, as it can be brought up without knocking into others.
std::optional<Seen> pickMokli() {
    std::vector<Seen> moklies = see("SpriteMokli");
    std::erase_if(moklies, [](const Seen& mokli) { return mokli.at.x < 40 || mokli.at.x > 600 || mokli.at.y > 500; });
    if (moklies.empty()) return {};
    return std::ranges::max(moklies, {}, [](const Seen& mokli) { return mokli.at.y; });
}

/// Holds the needle in a gap and tosses one mokli after another onto it.
void play(Hands& hands, BallType /*side*/) {
    while (true) {
        hands.frame();
        const auto syringe = spot("Syringe");
        const auto box = spot("perforation.png");
        if (!syringe || !box || box->opacity < 255) continue;
        const float x = gapX();
        hands.drag(syringe->at, {x, 700}, 4);

        const auto mokli = pickMokli();
        if (!mokli) continue;
        hands.down(kRedFinger, mokli->at);
        hands.slide(kRedFinger, mokli->at, {x, kRunUpY}, 24);
        hands.frames(6);
        hands.slide(kRedFinger, {x, kRunUpY}, {x, 520}, 10);
        hands.up(kRedFinger);
        hands.frames(10);
    }
}

const PlayerOf player(SceneType::Syringe, play);

}  // namespace
}  // namespace pelmora
