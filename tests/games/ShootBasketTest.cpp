/*
 * Plays red's half by carrying balls with a finger and reading the goals off the score label. A
 * ball that scores stays on the screen and the next one joins it, while one that is lost makes way
 * for another of its kind, so the number of balls tells the two apart. The last ball in the list
 * is taken as the one in play, and the cases look it up again whenever it may have moved.
 */
#include "games/ShootBasket/ShootBasket_Ball.h"
#include "support/Backstage.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

class ShootBasket : public GameTest {
protected:
    ShootBasket() { startRound(SceneType::ShootBasket); }

    static std::vector<Seen> balls() { return see("Mokli_Red_*"); }
    static std::string goals() { return spot("ScoreLabel", kRed)->text; }

    /// Takes the ball from the dish and holds it over the drop beside it.
    void holdOverTheDrop() {
        game.down(1, balls().back().at);
        game.slide(1, balls().back().at, {160, 300}, 10);
        game.slide(1, {160, 300}, {40, 300}, 10);
        // The ball trails behind the finger, so it gets time to arrive before a case lets go.
        game.wait(0.5);
    }
};

TEST_F(ShootBasket, TheSeventhGoalEndsTheRoundAtOnce) {
    ASSERT_TRUE(playRound(game, kRed, 18));
    EXPECT_EQ(goals(), "07");
    EXPECT_EQ(game.count("effect fx6.mp3"), 7);
    // The seven that scored are still there, and no eighth has come after the last goal.
    EXPECT_EQ(balls().size(), 7U);

    goToNextRound(game);
    EXPECT_EQ(goals(), "00");
    EXPECT_EQ(balls().size(), 1U);
}

TEST_F(ShootBasket, IdlePlayersDrawOneSecondAfterTheTwentieth) {
    // The result is due at 21 seconds: not yet there at 20.9, but there by 21.1.
    game.wait(20.9);
    EXPECT_FALSE(resultIsShowing());
    EXPECT_EQ(waitForResult(0.2), Winner::Draw);
    EXPECT_EQ(game.count("effect fx7.mp3"), 1);
}

TEST_F(ShootBasket, ALostBallIsReplacedByItsLikeUntilTheHalfIsOver) {
    game.wait(1);
    const std::string kind = balls().back().picture;
    holdOverTheDrop();
    game.up(1);
    game.wait(2);
    ASSERT_EQ(balls().size(), 1U);
    EXPECT_EQ(game.count("effect fx19.mp3"), 1);
    EXPECT_EQ(balls().back().picture, kind);

    // The same loss again, but now the finger holds on until the end has sounded, so no ball may
    // come after it.
    holdOverTheDrop();
    ASSERT_TRUE(game.waitUntil([this] { return game.count("effect fx7.mp3") > 0; }, 20));
    game.up(1);
    EXPECT_EQ(waitForResult(), Winner::Draw);
    EXPECT_THAT(balls(), testing::IsEmpty());
}

TEST_F(ShootBasket, AFingerThatWasTakenOverFromNeitherMovesNorDropsTheBall) {
    game.wait(1);
    const Vec2 ball = balls().back().at;
    game.down(1, ball);
    game.down(2, ball + Vec2{10, 0});
    game.slide(1, ball, ball + Vec2{100, 0}, 10);
    game.wait(0.3);
    EXPECT_LT(distance(balls().back().at, ball), 5) << "the ball followed the finger that was taken over from";
    game.up(1);
    game.slide(2, ball + Vec2{10, 0}, {170, 420}, 10);
    game.wait(0.5);
    // It hangs from the finger by the point where it was taken.
    EXPECT_LT(distance(balls().back().at, {170, 420}), 15) << "the ball fell from the finger that holds it";
}

TEST_F(ShootBasket, ABallThatHasScoredIsNotReplaced) {
    playRound(game, kRed, 2);
    ASSERT_EQ(goals(), "01");
    ASSERT_EQ(balls().size(), 2U);
    // As if it had bounced out of the flask and off the screen.
    backstage<ShootBasketBallDelegate>().front()->removeBall(*backstage<ShootBasket_Ball>().front());
    // Two balls less the one taken away: a replacement would make it two again.
    EXPECT_EQ(balls().size(), 1U);
}

}  // namespace
}  // namespace pelmora
