/*
 * Shows the layer straight through the director, without starting a round, and checks by positions
 * after set times that a tap turns the mokli round.
 */
#include "engine/scene/Director.h"
#include "games/Smash/SmashGame0Layer.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using Smash = GameTest;

TEST_F(Smash, TheMokliRunsBetweenTheWallsWhileOthersDropAndVanish) {
    const auto mokli = [] { return spot("Mokli_Red_0.png")->at.x; };
    director().show(SmashGame0Layer::createScene());
    game.frames(20);
    EXPECT_NEAR(mokli(), 380, 1);
    game.tap({320, 600});
    game.frames(39);
    // At three points a frame, 40 frames take it back 120 from 380; the tap accounts for one of
    // them.
    EXPECT_NEAR(mokli(), 260, 1);

    ASSERT_TRUE(game.waitUntil([] { return spot("Mokli_Red_1.png").has_value(); }, 1.1));
    game.wait(0.5);
    EXPECT_NEAR(spot("Mokli_Red_1.png")->at.y, 0.9 * 1136 - 500, 1);
    game.wait(0.6);
    EXPECT_FALSE(spot("Mokli_Red_1.png"));
    EXPECT_NEAR(mokli(), 56, 10);
    game.draw();
}

}  // namespace
}  // namespace pelmora
