/*
 * Spins the wheels with strokes and reads their speed from the change in the picture's angle
 * between frames. Strokes add speed up to a limit of about six radians a second, whichever way
 * they go, and fingers together count as one. Red's wheel is often compared with blue's, with
 * places and angles turned to each side's view. The later cases use the same strokes to bring
 * moklies to the hole and away from it.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class Wheel : public GameTest {
protected:
    Wheel() { startRound(SceneType::Wheel); }

    static constexpr Vec2 kCentre{320, 284};

    /// Radians a second, clockwise.
    float speed() {
        game.frame();
        const float before = spot("round.png", kRed)->angle;
        game.frame();
        // The remainder keeps a turn past 360 small: from 359 to 1 is 2 degrees, not -358. At 60
        // frames a second, one degree a frame is about 1.05 radians a second. The frame before the
        // first reading lets earlier input reach the picture.
        return 60 * toRadians(std::remainder(spot("round.png", kRed)->angle - before, 360.0f));
    }

    /// Along the top of the wheel, one stroke a frame, as fast as a hand can.
    void stroke(float points, int times) {
        for (int i = 0; i < times; ++i) {
            game.down(1, kCentre + Vec2{0, 200});
            game.move(1, kCentre + Vec2{points, 200});
            game.up(1);
            game.frame();
        }
    }

    /// The glow is a picture too.
    static size_t moklies(BallType side) { return see("Mokli_*", side).size() - 1; }
};

TEST_F(Wheel, StrokesSpinItUpToALimitButAJumpDoesNot) {
    // Each of these strokes leaps 250 points in one move, which the wheel takes for a jump and
    // ignores; 100 points still count.
    stroke(250, 20);
    EXPECT_NEAR(speed(), 0, 0.1);
    stroke(100, 40);
    EXPECT_NEAR(speed(), 6.1, 0.4);
    // Twice as many strokes, as they must first use up the clockwise speed before they build the
    // same the other way.
    stroke(-100, 80);
    EXPECT_NEAR(speed(), -6.1, 0.4);
}

TEST_F(Wheel, SeveralFingersSpinItNoFasterThanOne) {
    const auto turned = [](BallType side) {
        return std::remainder(spot("round.png", side)->angle - facing(side), 360.0f);
    };
    // Clockwise round the wheel, a little over three degrees a frame.
    const auto onRim = [](BallType side, int frame, int finger) {
        // Fingers on one wheel lie 4 degrees apart. At 3.5 degrees a frame they ask for about 3.7
        // radians a second, well under the limit, so that any extra speed from three fingers would
        // show.
        const float degrees = 3.5f * static_cast<float>(frame) + 4 * static_cast<float>(finger);
        return seenBy(side, kCentre + direction(toRadians(90 - degrees)) * 200);
    };
    const std::vector<std::pair<TouchId, BallType>> fingers{{1, kRed}, {2, kBlue}, {3, kBlue}, {4, kBlue}};
    for (const auto& [finger, side] : fingers) game.down(finger, onRim(side, 0, finger));
    for (int frame = 1; frame <= 20; ++frame) {
        for (const auto& [finger, side] : fingers) game.move(finger, onRim(side, frame, finger));
        game.frame();
    }
    ASSERT_GT(turned(kRed), 20);
    EXPECT_NEAR(turned(kBlue), turned(kRed), 0.1 * turned(kRed));
}

TEST_F(Wheel, AtTopSpeedAStrokeOnThatWayLeavesTheLeadToAShorterOneBack) {
    // In each frame a long stroke on clockwise along the top of both wheels, and on red's a short one back along its
    // foot: once the wheel is at its top speed, only the short one does anything.
    for (int frame = 0; frame < 60; ++frame) {
        game.down(1, kCentre + Vec2{10, 200});
        game.down(2, seenBy(kBlue, kCentre + Vec2{10, 200}));
        game.down(3, kCentre + Vec2{10, -200});
        game.move(1, kCentre + Vec2{110, 200});
        game.move(2, seenBy(kBlue, kCentre + Vec2{110, 200}));
        game.move(3, kCentre + Vec2{30, -200});
        for (const TouchId finger : {1, 2, 3}) game.up(finger);
        game.frame();
    }
    const auto angle = [](BallType side) { return spot("round.png", side)->angle; };
    const float before[] = {angle(kRed), angle(kBlue)};
    game.frame();
    const float blue = std::remainder(angle(kBlue) - before[1], 360.0f);
    // 6.2 radians a second is about 5.92 degrees a frame. Blue has to be at its top speed for the
    // comparison to mean anything, as red is then slower through the short stroke back alone.
    ASSERT_NEAR(blue, toDegrees(6.2f) / 60, 0.05);  // degrees a frame
    EXPECT_LT(std::remainder(angle(kRed) - before[0], 360.0f), blue - 0.2f);
}

TEST_F(Wheel, NoMokliIsLostByWaiting) {
    game.wait(60);
    for (const BallType side : kSides) EXPECT_EQ(moklies(side), 7U);
}

TEST_F(Wheel, AMokliThatLeavesTheHoleInTimeIsWholeAgain) {
    const auto faintest = [] {
        const auto all = see("Mokli_*", kRed);
        // Gives the place in the list, not the mokli, so that the same one can be looked up again
        // later; this relies on the pictures keeping their order.
        return std::ranges::min_element(all, {}, &Seen::opacity) - all.begin();
    };
    const auto opacityOf = [](size_t index) { return see("Mokli_*", kRed).at(index).opacity; };
    for (int tries = 0; opacityOf(faintest()) > 200; ++tries) {
        ASSERT_LT(tries, 600);
        // A light push when the wheel turns at less than one radian a second keeps it going slowly
        // until some mokli has begun to fade.
        if (speed() < 1) stroke(30, 1);
    }
    const size_t sinking = faintest();
    // Hard strokes the other way carry the sinking mokli out of the hole before it is gone.
    stroke(-100, 40);
    EXPECT_TRUE(game.waitUntil([&] { return opacityOf(sinking) == 255; }, 0.5));
    game.wait(0.8);
    EXPECT_EQ(moklies(kRed), 7U);
}

TEST_F(Wheel, OnlyTheGlowingMokliEndsTheRound) {
    ASSERT_TRUE(playRound(game, kRed));
    const auto left = see("Mokli_Red_2.png", kRed);
    // The glowing mokli is known by its tag, and it must not be among those left once the round is
    // won.
    for (const Seen& mokli : left) EXPECT_NE(mokli.tag, 334);
    EXPECT_GT(game.count("effect fx6.mp3"), 1);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

TEST_F(Wheel, TheGlowShowsAsAYellowRim) {
    const auto isYellow = [](const Tint& pixel) {
        return pixel.r > 250 && std::abs(pixel.g - 230) < 5 && pixel.b < 20;
    };
    // Counted over the whole picture, and more than 400 pixels are asked for, so a few stray
    // yellow ones are not enough.
    EXPECT_GT(std::ranges::count_if(game.shot().pixels(), isYellow), 2 * 200);
}

}  // namespace
}  // namespace pelmora
