// Two fingers take hold of the same thing in one half and one of them lifts: the one still down goes on holding.

#include <fmt/format.h>

#include "Tools/GameData.h"
#include "harness/TouchScreen.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

constexpr TouchId kOlder = 1;
constexpr TouchId kYounger = 2;

/// In the game's own terms, what the finger left down still does.
using KeepsHolding = void (*)(TouchScreen& screen, BallType side, TouchId left, Vec2 at);

struct Game {
    SceneType scene;
    /// Where the two fingers land in a half, as its player sees it.
    std::array<Vec2, 2> (*places)(BallType side);
    KeepsHolding keepsHolding;
};

std::array<Vec2, 2> apart(BallType /*side*/) {
    return {Vec2{200, 200}, Vec2{440, 200}};
}

/// Rope Swing: the rope stays reeled all the way in.
void ropeStaysIn(TouchScreen& screen, BallType side, TouchId /*left*/, Vec2 /*at*/) {
    screen.frames(90);
    const Vec2 arm = spot(isRed(side) ? "Mokli_Red_*" : "Mokli_Blue_*")->at - screenCentre();
    EXPECT_NEAR(arm.length(), 70.8, 0.1) << "the rope's reach";
}

/// Germ Dodge: the mokli follows the finger's drag.
void mokliFollows(TouchScreen& screen, BallType side, TouchId left, Vec2 at) {
    const auto mokli = [side] { return seenBy(side, spot("AvoidBacteria_Lead", side)->at); };
    const Vec2 before = mokli();
    screen.stroke({{left, seenBy(side, at), seenBy(side, at + Vec2{0, 112})}}, 20);
    EXPECT_NEAR((mokli() - before).y, 112, 2.5) << "points the mokli moved";
}

std::string rivalMokli(BallType side) {
    return isRed(side) ? "Mokli_Blue_*" : "Mokli_Red_*";
}

/// Both on the one mokli of the half.
std::array<Vec2, 2> onTheMokli(BallType side) {
    const Vec2 mokli = seenBy(side, spot(rivalMokli(side), side)->at);
    return {mokli - Vec2{8, 0}, mokli + Vec2{8, 0}};
}

/// Shrink It: the mokli goes on shrinking under the finger until it bursts.
void mokliShrinksAway(TouchScreen& screen, BallType side, TouchId /*left*/, Vec2 /*at*/) {
    const auto bursts = [side] { return spot("ScoreLabel", side)->text; };
    for (int frame = 0; frame < 180 && bursts() == "0"; ++frame) screen.frame();
    EXPECT_EQ(bursts(), "1") << "the mokli stopped at scale " << spot(rivalMokli(side), side)->size.width / 112;
}

const Game kGames[] = {
    {SceneType::Rope, apart, ropeStaysIn},
    {SceneType::AvoidBacteria, apart, mokliFollows},
    {SceneType::TouchShrink, onTheMokli, mokliShrinksAway},
};

void PrintTo(const Game& played, std::ostream* out) {
    *out << GameData::getSceneName(played.scene);
}

using Lift = std::tuple<Game, BallType, TouchId>;

class LiftInAHalf : public GameTest, public WithParamInterface<Lift> {};

TEST_P(LiftInAHalf, TheFingerStillDownGoesOnHolding) {
    const auto [played, side, lifted] = GetParam();
    startRound(played.scene);
    const auto places = played.places(side);
    TouchScreen screen{game};
    screen.down(kOlder, seenBy(side, places[0]), true);
    screen.down(kYounger, seenBy(side, places[1]), true);
    screen.frames(6);
    screen.up(lifted);
    const TouchId left = lifted == kOlder ? kYounger : kOlder;
    played.keepsHolding(screen, side, left, places[left == kOlder ? 0 : 1]);
}

std::string liftName(const TestParamInfo<Lift>& info) {
    const auto [played, side, lifted] = info.param;
    return fmt::format("{}_{}_{}Lifts", GameData::getSceneName(played.scene), nameOf(side),
                       lifted == kOlder ? "Older" : "Younger");
}

INSTANTIATE_TEST_SUITE_P(, LiftInAHalf, Combine(ValuesIn(kGames), Values(kRed, kBlue), Values(kOlder, kYounger)),
                         liftName);

}  // namespace
}  // namespace pelmora
