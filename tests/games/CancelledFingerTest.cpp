// A finger that the screen cancels (the pause takes every finger down, and so does losing the screen) has not lifted:
// what it held stays where it is, at rest, and its player can take it up again. A real lift still throws, and a piece
// already on its way when the fingers are taken back goes on as fast after, whatever other finger its player rests in
// the half.

#include <fmt/format.h>

#include "Tools/GameData.h"
#include "harness/TouchScreen.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

/// A piece that a finger drags, laid out as its player sees the screen.
struct Held {
    SceneType game;
    std::string pattern;  // what the piece looks like
    std::function<BallType()> whose;
    /// Gets the round to where the piece can be taken, and gives where that is, as its player sees it.
    std::function<Vec2(Hands&)> ready;
    Vec2 step;         // the drag, a frame
    float thrownOnTo;  // at least this far beyond the drag once the finger lifts
    /// Where the player may rest a thumb that holds nothing, as they see it; none where any finger in the half takes
    /// the piece over.
    std::optional<Vec2> thumb = Vec2{560, 420};
};

/// How the screen takes the fingers back.
enum class TakeBack { Pause, LostScreen };

using Case = std::tuple<Held, TakeBack>;

void PrintTo(const Held& held, std::ostream* out) {
    *out << GameData::getSceneName(held.game);
}
void PrintTo(TakeBack takeBack, std::ostream* out) {
    *out << (takeBack == TakeBack::Pause ? "the pause" : "a lost screen");
}

BallType red() {
    return kRed;
}
BallType blue() {
    return kBlue;
}

/// How far a move goes in a direction.
float along(Vec2 move, Vec2 direction) {
    return (move.x * direction.x + move.y * direction.y) / direction.length();
}

/// Where a piece lies once the round has run so long.
std::function<Vec2(Hands&)> after(double seconds, Vec2 piece) {
    return [=](Hands& hands) {
        hands.wait(seconds);
        return piece;
    };
}

// clang-format off
const Held kHeld[] = {
    {SceneType::Curling, "Curling_Ball", [] { return spot("Curling_Ball_1*") ? kRed : kBlue; }, after(0.5, {320, 91}),
     {0, 6}, 60},
    {SceneType::LightUp, "Mokli_Red_*", red, after(0.5, {320, 120}), {0, 8}, 60},
    {SceneType::ShootBasket, "Mokli_Red_*", red, after(1, {163, 175}), {0, 12}, 60},
    {SceneType::Syringe, "SpriteMokli", red,
     [](Hands& hands) {
         hands.waitUntil([] { return spot("SpriteMokli") && spot("SpriteMokli")->at.x > 60; });
         return spot("SpriteMokli")->at;
     },
     {6, -2}, 60},
    {SceneType::MusicalChairs, "Mokli_Red_1.png", red,
     [](Hands& hands) {
         // Carried to just out of a stool's reach, so that the drag ends within it.
         const Vec2 outOfReach = see("MusicalChairs_Stool")[2].at + Vec2{0, 150};
         hands.drag(spot("Mokli_Red_1.png")->at, outOfReach, 3);
         return after(0.5, outOfReach)(hands);
     },
     {0, -7}, 40},
    // Blue's paddle, while the first serve heads for red. When the finger that drags it lifts, any other in the half
    // takes it over.
    {SceneType::PinBall, "PinBall_Board_2.png", blue, after(0.5, {320, 100}), {8, 0}, 60, std::nullopt},
    {SceneType::Transfer, "pad.png", red, after(0.5, {200, 300}), {8, 0}, 60},
};
// clang-format on

class CancelledFinger : public GameTest, public WithParamInterface<Case> {
protected:
    CancelledFinger() {
        const Held& held = this->held();
        startRound(held.game);
        side_ = held.whose();
        const Vec2 from = held.ready(game);
        track_ = seenBy(side_, from);
        look();
        screen.down(kFinger, track_, true);
        screen.frames(3);
        screen.stroke({{kFinger, seenBy(side_, from), seenBy(side_, from + held.step * 10)}}, 10);
        look();
    }

    static const Held& held() { return std::get<Held>(GetParam()); }

    /// Takes every finger back, and gives the screen back to play.
    void takeBack() {
        if (std::get<TakeBack>(GetParam()) == TakeBack::Pause) {
            pressPause(game);
            pressResume(game);
        } else {
            game.background();
            game.foreground();
        }
    }

    /// Where the piece is now: what looks like it nearest to where it was.
    Vec2 look() {
        const std::vector<Seen> pieces = see(held().pattern);
        if (pieces.empty()) return track_;
        track_ =
            std::ranges::min_element(pieces, {}, [&](const Seen& piece) { return distance(piece.at, track_); })->at;
        return track_;
    }

    /// How far, at the most over so many frames, the piece goes on beyond where it was, in the drag's direction.
    float wentOn(int frames) {
        const Vec2 from = look();
        float furthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            screen.frame();
            furthest = std::max(furthest, along(look() - from, heading()));
        }
        return furthest;
    }
    /// The drag's step, on the screen.
    Vec2 heading() const { return seenBy(side_, held().step) - seenBy(side_, {}); }

    static constexpr TouchId kFinger = 1;
    static constexpr TouchId kThumb = 9;
    TouchScreen screen{game};
    BallType side_ = kRed;
    Vec2 track_;
};

TEST_P(CancelledFinger, LeavesWhatItHeldAtRestAndItsPlayerTakesItUpAgain) {
    const std::string thrown = inATwin([&] {
        screen.up(kFinger);
        return fmt::format("{}", wentOn(40));
    });
    EXPECT_GT(std::stof(thrown), held().thrownOnTo) << "a lift should throw as ever";

    takeBack();
    screen.frame();  // where a picture shows its body as it was before the step, it catches up
    EXPECT_LT(wentOn(40), 3) << "the cancel threw it";

    // The finger that the pause took is forgotten; a new one takes the piece up where it lies.
    screen.up(kFinger);
    const Vec2 lies = look();
    screen.down(kFinger + 1, lies);
    screen.frames(3);
    screen.stroke({{kFinger + 1, lies, lies + heading() * 10}}, 10);
    EXPECT_GT(along(look() - lies, heading()), 5 * heading().length()) << "it did not follow the next finger";
    screen.up(kFinger + 1);
}

TEST_P(CancelledFinger, LeavesAPieceOnItsWayAsFast) {
    // The player's other hand rests still: a screen reports no move for it, and the piece is none of its doing.
    if (held().thumb) screen.down(kThumb, seenBy(side_, *held().thumb));
    screen.up(kFinger);
    screen.frames(2);
    const auto speed = [&] {
        const Vec2 before = look();
        screen.frame();
        return distance(look(), before);
    };
    const float before = speed();
    takeBack();
    screen.frame();  // where a picture shows its body as it was before the step, it catches up
    EXPECT_NEAR(speed(), before, 0.15f * before + 0.5f);
}

std::string caseName(const TestParamInfo<Case>& info) {
    const auto& [held, takeBack] = info.param;
    return GameData::getSceneName(held.game) + (takeBack == TakeBack::Pause ? "_Paused" : "_ScreenLost");
}

INSTANTIATE_TEST_SUITE_P(, CancelledFinger, Combine(ValuesIn(kHeld), Values(TakeBack::Pause, TakeBack::LostScreen)),
                         caseName);

}  // namespace
}  // namespace pelmora
