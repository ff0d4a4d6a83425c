/*
 * Plays the settings board with simulated fingers: opening and closing it, its switches, the
 * change of language, the title row and the missions page. Tests act through the game object, then
 * read the screen, the recorded host calls or the sound manager. The title row and the missions
 * page are put straight on the running scene, with no board around them. A change of language
 * takes two steps: a tap on a flag or radio button asks through a host dialog, and a later native
 * call or notification carries it out.
 */
#include <set>

#include "Tools/GameData.h"
#include "Tools/MissionManager.h"
#include "Tools/SoundManager.h"
#include "app/Natives.h"
#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/scene/Director.h"
#include "harness/TouchScreen.h"
#include "menus/MenuTest.h"
#include "menus/settings/BoardText.h"
#include "menus/settings/MissionLayer.h"

namespace pelmora {
namespace {

using namespace testing;

class Settings : public MenuTest {
protected:
    // The second argument of the host call; it throws if there is none or if it is not a text.
    std::string dialogMessage() const { return std::get<std::string>(game.host.lastArguments.at(1)); }
    static Node& stage() { return *director().runningScene(); }
};

TEST_F(Settings, OpenOnceAndOnlyFromRedsCorner) {
    game.tap({60, 1080});
    // The corner at (640, 0) reaches between 299 and 301 points along the edge: this tap falls
    // just outside, the first finger below just inside.
    game.tap({640 - 301, 0});
    EXPECT_THAT(see("MissionLayer"), IsEmpty());

    game.down(1, {640 - 299, 0});
    // Both fingers are down within reach before either lifts. The first lift opens the board, and
    // the second must not stack another on it.
    game.down(2, {600, 40});
    game.up(1);
    EXPECT_THAT(see("MissionLayer"), SizeIs(1));
    game.up(2);
    EXPECT_THAT(see("MissionLayer"), SizeIs(1));
}

TEST_F(Settings, RedsCornerWobblesWhenTapped) {
    const auto rimOfCorner = [this] {
        const Image frame = game.shot();
        // Walks down one column, 90 pixels from the right edge, until green is no more than half
        // of red; that row is taken as the rim.
        int y = frame.height() - 450;
        while (y < frame.height() - 1 && frame.at(frame.width() - 90, y).g > frame.at(frame.width() - 90, y).r / 2) ++y;
        return y;
    };
    game.tap({560, 80});
    game.tap({20, 20});
    game.wait(0.15);
    std::set<int> places;
    // Ten looks, three frames apart. The set sorts the rows, so last minus first is how far the
    // rim travelled.
    for (int i = 0; i < 10; ++i, game.frames(3)) places.insert(rimOfCorner());
    EXPECT_GT(*places.rbegin() - *places.begin(), 10);
}

// Red's corner is hammered by up to four fingers at once, lifted one a frame, so that every one of them kicks its rim
// again before the last wobble has settled; the next tap closes the board, as a player would, and so on. Some fingers
// slide out of reach, some start beyond it and slide in, and blue's corner is tapped all the while.
TEST_F(Settings, BothCornersKeepTheirShapeUnderTheFastestTaps) {
    // The fixed seed gives the same taps on each run, so a failure can be repeated.
    RandomGenerator whim(7);
    // Picks a point 5 to 295 points from the corner, inside its reach. The signs of inward turn
    // the quarter circle towards the middle of the screen.
    const auto nearCorner = [&whim](Vec2 corner, Vec2 inward) {
        const float angle = whim.between(0, toRadians(90));
        return corner + Vec2{inward.x * std::cos(angle), inward.y * std::sin(angle)} * whim.between(5, 295);
    };
    TangleWatch tangles;
    const auto frame = [&] {
        game.frame();
        tangles.look();
    };
    int opened = 0;
    for (int round = 0; round < 150; ++round) {
        const bool wasOpen = MissionLayer::isOpen();
        // One to four fingers in turn. Round 5 has two, and the first slides out of reach; round 7
        // has four, which start at height 350 and slide in. Round 35 divides by both and counts as
        // a slide in.
        const int fingers = 1 + round % 4;
        for (int finger = 0; finger < fingers; ++finger) {
            const bool fromBeyond = round % 7 == 0;
            game.down(finger, fromBeyond ? Vec2{whim.between(250, 640), 350} : nearCorner({640, 0}, {-1, 1}));
        }
        game.down(9, nearCorner({0, 1136}, {1, -1}));
        frame();
        game.up(9);
        if (round % 7 == 0) {
            for (int finger = 0; finger < fingers; ++finger) game.move(finger, nearCorner({640, 0}, {-1, 1}));
        } else if (round % 5 == 0) {
            game.move(0, {200, 400});
        }
        // One frame after each lift, so the kicks follow one another instead of landing together.
        for (int finger = 0; finger < fingers; ++finger) {
            game.up(finger);
            frame();
        }
        // Counts a round that began with the board closed and ended with it open. The minimum
        // below proves that the hammering did get through to the corner.
        opened += !wasOpen && MissionLayer::isOpen();
    }
    EXPECT_GE(opened, 30);
    EXPECT_EQ(sceneName(), "ChooseGame");
    EXPECT_LE(tangles.longestRun(), 6) << tangles.longestWasOf();
}

TEST_F(Settings, KeepTouchesFromTheMenuUntilClosed) {
    for (const bool byButton : {true, false}) {
        ASSERT_TRUE(openSettings(game));
        // With no board in the way, a tap here would bring up the round picker, and roundsInLens()
        // would no longer be 0.
        game.tap(screenCentre());
        game.wait(0.5);
        EXPECT_EQ(roundsInLens(), 0);
        ASSERT_TRUE(spot("MissionLayer"));
        // The two ways to close: the button, then a tap below the board.
        game.tap(byButton ? spot("x.png")->at : Vec2{320, 60});
        game.wait(0.15);
        EXPECT_FALSE(spot("MissionLayer"));
    }
}

TEST_F(Settings, SwitchEffectsAndMusicApart) {
    const SoundManager& sound = SoundManager::getInstance();
    ASSERT_TRUE(openSettings(game));
    // The places are noted once, before a switch changes, and serve for both passes.
    const std::vector<Seen> boxes = see("check.png");
    game.tap(boxes.at(1).at);
    EXPECT_TRUE(sound.isMusicOff() && !sound.isEffectOff());
    // Flips both switches: music goes from off back to on, effects from on to off.
    for (const Seen& box : boxes) game.tap(box.at);
    EXPECT_TRUE(!sound.isMusicOff() && sound.isEffectOff());
}

TEST_F(Settings, AskInTheLanguageInForceAndRestartInTheNewOne) {
    ASSERT_TRUE(openSettings(game));
    const Vec2 english = spot("radio_1.png")->at;
    // English is already in force, so neither its flag nor its radio button may ask.
    game.tap(spot("flag_en.png")->at);
    game.tap(english);
    EXPECT_EQ(game.count("host showAlertDialog"), 0);

    game.tap(see("radio_0.png").front().at);
    EXPECT_EQ(dialogMessage(), "Switch to Chinese, game will restart");
    // The mark stays on English while the dialog is open; asking alone changes nothing.
    EXPECT_THAT(see("radio_1.png"), ElementsAre(Field(&Seen::at, english)));
    // Stands in for the player's OK, which reaches the game through this native call.
    nativeSwitchLanguage();
    game.frame();
    EXPECT_TRUE(spot("intro_title_cn.png"));

    reopen();
    ASSERT_TRUE(openSettings(game));
    game.tap(spot("flag_jp.png")->at);
    // The question now comes in Chinese, the language just switched to, and not in the Japanese
    // asked for.
    EXPECT_EQ(dialogMessage(), "将语言设置为日文，游戏将会重启");
    // The notification restarts the game just as the native call did above.
    postNotification("SWITCH_LANGUAGE_NOTIFICATION");
    game.frame();
    EXPECT_TRUE(spot("intro_title_jp.png"));
}

TEST_F(Settings, ADialogMayOutliveItsBoardButAnOkAloneDoesNothing) {
    // No choice is waiting yet, so this OK must leave the menu as it is, ready for the board to
    // open.
    nativeSwitchLanguage();
    ASSERT_TRUE(openSettings(game));
    game.tap(spot("flag_jp.png")->at);
    startRound(SceneType::HighStack);
    game.wait(1);
    pressPause(game);
    // The choice made on the board is still waiting, though the board has gone and a paused round
    // is running.
    nativeSwitchLanguage();
    EXPECT_TRUE(spot("intro_title_jp.png"));
    ASSERT_TRUE(game.waitUntil([] { return sceneName() == "ChooseGame"; }));
    // The first OK used the choice up, so a second finds nothing to do.
    nativeSwitchLanguage();
    EXPECT_EQ(sceneName(), "ChooseGame");
}

TEST_F(Settings, ARestartFromAResultBringsTheMusicBackUp) {
    ASSERT_TRUE(openSettings(game));
    game.tap(spot("flag_jp.png")->at);
    startRound(SceneType::HighStack);
    ASSERT_TRUE(waitForResult(50));
    nativeSwitchLanguage();
    // Read straight after the restart: the volume must be back at its full setting without waiting
    // for a fade.
    EXPECT_EQ(audio().musicVolume(), SoundManager::kMusicVolume);
    EXPECT_THAT(winners(), IsEmpty());
}

TEST_F(Settings, TheTitleRowMovesOneTitleATimeAndStopsAtItsEnds) {
    struct Board : MissionTagViewDelegate {
        void willTagViewScroll(bool forward) override { moves.push_back(forward); }
        std::vector<bool> moves;
    } board;
    // The row starts at the first of two titles, so there is one move forward and one back.
    const std::vector titles{boardLabel("one", 32), boardLabel("two", 32)};
    const auto row = stage().add(make<MissionTagView>(titles, board, 0, false), {.at = Vec2{320, 300}});

    game.tap({100, 320});
    game.tap({320, 320});
    // Ten points are too few for a swipe; like the two taps before it, this moves nothing.
    game.drag({320, 320}, {310, 320}, 2);
    EXPECT_THAT(board.moves, IsEmpty());
    game.drag({320, 320}, {100, 320}, 30);
    EXPECT_EQ(titles[1]->x(), 0);
    EXPECT_EQ(titles[0]->opacity(), 127);
    game.tap({500, 320});
    game.tap({100, 320});
    // The long drag gave the true. The tap on the right came at the last title and gave nothing,
    // and the tap on the left gave the false.
    EXPECT_THAT(board.moves, ElementsAre(true, false));
    // The scene would otherwise keep a row whose delegate lives on this test's stack.
    row->removeFromParent();
}

/// A finger that comes to rest on the row during a swipe adds no move to it, and keeps none from the next swipe, in
/// whichever order the screen reports the fingers; two that swipe together move it once.
TEST_F(Settings, AFingerRestingOnTheTitleRowNeitherAddsToASwipeNorHoldsOneBack) {
    struct Board : MissionTagViewDelegate {
        void willTagViewScroll(bool forward) override { moves.push_back(forward); }
        std::vector<bool> moves;
    } board;
    // Starting at the middle of five leaves room both ways, so a surplus move would show and not
    // be stopped by an end.
    const std::vector titles{boardLabel("one", 32), boardLabel("two", 32), boardLabel("three", 32),
                             boardLabel("four", 32), boardLabel("five", 32)};
    const auto row = stage().add(make<MissionTagView>(titles, board, 2, false), {.at = Vec2{320, 300}});

    TouchScreen screen{game};
    screen.down(1, {320, 320});
    screen.stroke({{1, {320, 320}, {210, 320}}}, 15);
    screen.down(2, {300, 340}, true);
    // The resting finger is reported ahead of the swiping one; in the next swipe the order is
    // reversed.
    screen.reportFirst({2});
    screen.stroke({{1, {210, 320}, {100, 320}}}, 15);
    screen.up(1);
    EXPECT_THAT(board.moves, ElementsAre(true));

    // Finger 2 is still resting from the first swipe, and must not hold this one back.
    screen.down(3, {320, 320});
    screen.stroke({{3, {320, 320}, {430, 320}}}, 15);
    screen.down(4, {330, 350}, true);
    screen.reportFirst({3});
    screen.stroke({{3, {430, 320}, {540, 320}}}, 15);
    for (const TouchId finger : {2, 3, 4}) screen.up(finger);
    EXPECT_THAT(board.moves, ElementsAre(true, false));

    screen.down(5, {300, 320});
    screen.down(6, {340, 330});
    screen.stroke({{5, {300, 320}, {100, 320}}, {6, {340, 330}, {140, 330}}}, 30);
    for (const TouchId finger : {5, 6}) screen.up(finger);
    EXPECT_THAT(board.moves, ElementsAre(true, false, true)) << "two fingers that swipe together move it once";
    row->removeFromParent();
}

TEST_F(Settings, TheMissionsPagePaysARewardOnceAndWaitsBetweenVideos) {
    MissionManager& missions = MissionManager::getInstance();
    // A copy, so the goal and the ID stay put while the manager's own record changes.
    const Mission mission = missions.getCurrentMissions().front();
    for (int i = 0; i < mission.Goal; ++i) missions.increaseMissionProgressWithID(mission.MissionID);
    // Loaded before the page is built, since no board is there to do it.
    const SpriteSheets sheets{"MissionImages.plist"};
    stage().add(MissionLayer::getLayoutByPageIndex(MissionLayer::kMissionsPage, {460, 440}), {.at = Vec2{90, 310}});

    game.tap(see("label_bg.png").front().at);
    EXPECT_TRUE(reads("200"));
    EXPECT_FALSE(reads("Done"));

    // The mission's label has gone with its reward, so the same picture now finds the button for a
    // video.
    game.tap(spot("label_bg.png")->at);
    EXPECT_TRUE(reads("Sorry, there is no video available to get coins now."));
    game.wait(3);
    game.host.answers["isRewardAdsPlayable_CPP"] = true;
    game.tap(spot("label_bg.png")->at);
    EXPECT_EQ(game.count("host showRewardAds_CPP"), 1);
    // Plays the host's part when a video has been watched: 500 coins on top of the 200.
    nativeObtainRewardAdsBonus();
    EXPECT_TRUE(reads("700"));
    game.wait(1);
    EXPECT_FALSE(spot("label_bg.png"));
    // The button has to come back by itself after the pause between videos.
    EXPECT_TRUE(game.waitUntil([] { return spot("label_bg.png").has_value(); }, 600));
}

}  // namespace
}  // namespace pelmora
