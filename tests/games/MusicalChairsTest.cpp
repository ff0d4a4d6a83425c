/*
 * Drags named moklies onto stools and checks where they come to rest. Dropping goes through one
 * helper that drags from the mokli's current place and then waits a second, so positions are
 * compared after any snap to a stool.
 */
#include "support/GameTest.h"

namespace pelmora {
namespace {

class MusicalChairs : public GameTest {
protected:
    MusicalChairs() { startRound(SceneType::MusicalChairs); }

    static Vec2 mokli(const std::string& name) { return spot("Mokli_" + name + ".png")->at; }
    static Vec2 stool(size_t index) { return see("MusicalChairs_Stool")[index].at; }
    static bool isAt(const std::string& name, Vec2 place) { return distance(mokli(name), place) < 0.01f; }

    void drop(const std::string& name, Vec2 place) {
        game.drag(mokli(name), place, 3);
        game.wait(1);
    }
};

TEST_F(MusicalChairs, AMokliTakesAFreeStoolInReachAndOtherwiseStaysWhereItFell) {
    drop("Red_1", screenCentre());
    EXPECT_TRUE(isAt("Red_1", screenCentre()));

    const Vec2 nearby = stool(2) + Vec2{0, 80};
    drop("Red_1", nearby);
    EXPECT_TRUE(isAt("Red_1", stool(2)));

    // The same spot is in reach of the same stool, but Red_1 sits there now, so Blue_1 stays put
    // and the seating sound has played once.
    drop("Blue_1", nearby);
    EXPECT_TRUE(isAt("Blue_1", nearby));
    EXPECT_EQ(game.count("effect fx18.mp3"), 1);
}

TEST_F(MusicalChairs, EachPlayerHoldsOneMokliAtATime) {
    const Vec2 second = mokli("Red_2");
    game.down(1, mokli("Red_1"));
    drop("Red_2", stool(3));
    // Blue_2 gets the stool that Red_2 was refused, which shows that the stool was free and that
    // red's held mokli does not bind blue.
    drop("Blue_2", stool(3));
    EXPECT_TRUE(isAt("Red_2", second));
    EXPECT_TRUE(isAt("Blue_2", stool(3)));
}

TEST_F(MusicalChairs, APauseLeavesSeatedMokliesSeatedAndFreesTheHand) {
    drop("Red_1", stool(2));
    game.down(1, mokli("Red_2"));
    pressPause(game);
    pressResume(game);
    game.wait(1);

    // A seated mokli no longer follows a drag. Red_3 then moves although finger 1 has not lifted
    // since the pause.
    drop("Red_1", stool(3));
    drop("Red_3", stool(4));
    EXPECT_TRUE(isAt("Red_1", stool(2)));
    EXPECT_TRUE(isAt("Red_3", stool(4)));
}

}  // namespace
}  // namespace pelmora
