// Taps in the menu, on the settings board and on the way into a game, fed as a real screen reports them: the finger
// that rests is reported in every frame, and trembles by a point where it came down. A tap that trembles is still a
// tap, and a longer drag still scrolls; a finger that the screen takes back does neither.

#include <fmt/core.h>

#include "Tools/GameData.h"
#include "Tools/SoundManager.h"
#include "harness/TouchScreen.h"
#include "menus/MenuTest.h"

namespace pelmora {
namespace {

using namespace testing;

/// A place to tap, the tap, and what must follow.
struct Place {
    std::string name;
    std::function<void(Hands&)> bringUp;
    std::function<Vec2()> where;
    bool trembles;
    float drag;  // how far the finger slides along the tube before it lifts; nothing for a tap
    std::function<std::string()> reading;
    std::string follows;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

void openRoundPicker(Hands& hands) {
    hands.tap(screenCentre());
    hands.wait(0.4);
}

void openBoard(Hands& hands) {
    ASSERT_TRUE(openSettings(hands));
}

void openReadyButtons(Hands& hands) {
    ASSERT_TRUE(chooseFromMenu(hands, SceneType::PushOut));
    hands.wait(3.4);
}

/// The number of rounds that the picker shows and the one it has stored; 0 while it is not up.
std::string rounds() {
    return fmt::format("{} in the lens, {} stored", roundsInLens(), GameData::getInstance().getChooseRound());
}

std::string entry() {
    return GameData::getSceneName(entryInLens());
}

std::string board() {
    return spot("MissionLayer") ? "open" : "closed";
}

std::string music() {
    return SoundManager::getInstance().isMusicOff() ? "off" : "on";
}

std::string redReady() {
    return spot("Prestrain_ReadyButton_1_1_*") ? "ready" : "not ready";
}

std::function<Vec2()> number(const std::string& text) {
    return [text] {
        const std::vector<Seen> numbers = see("bmfont_round_number*");
        const auto found = std::ranges::find(numbers, text, &Seen::text);
        return found == numbers.end() ? Vec2{} : found->at;
    };
}

std::function<Vec2()> picture(const std::string& pattern, size_t nth = 0) {
    return [pattern, nth] {
        const std::vector<Seen> found = see(pattern);
        return nth < found.size() ? found[nth].at : Vec2{};
    };
}

std::function<Vec2()> fromLens(Vec2 offset = {}) {
    return [offset] { return screenCentre() + offset; };
}

std::function<Vec2()> ofScreen(float across, float up) {
    return [across, up] { return screenAt(across, up); };
}

// The picker starts at 3, with 7 on one side and 5 on the other; the game drum at PushOut.
const Place kPlaces[] = {
    {"PickersFive", openRoundPicker, number("5"), false, 0, rounds, "5 in the lens, 5 stored"},
    {"PickersFive", openRoundPicker, number("5"), true, 0, rounds, "5 in the lens, 5 stored"},
    {"PickersSeven", openRoundPicker, number("7"), false, 0, rounds, "7 in the lens, 7 stored"},
    {"PickersSeven", openRoundPicker, number("7"), true, 0, rounds, "7 in the lens, 7 stored"},
    {"PickersCentre", openRoundPicker, fromLens(), true, 0, sceneName, "Prestrain"},
    {"PickerDraggedTowardsBlue", openRoundPicker, fromLens(), true, -60, rounds, "7 in the lens, 7 stored"},
    {"RedsArrow", [](Hands&) {}, picture("ui_yxxzhjt.png"), true, 0, entry, "PinBall"},
    {"BluesArrow", [](Hands&) {}, picture("ui_yxxzljt.png"), true, 0, entry, "Random"},
    {"GameDrumsCentre", [](Hands&) {}, fromLens(), true, 0, rounds, "3 in the lens, 3 stored"},
    {"AwayFromTheLensWhileTheRoundsAreUp", openRoundPicker, fromLens({0, 175}), true, 0, rounds,
     "0 in the lens, 3 stored"},
    {"RedsCorner", [](Hands&) {}, ofScreen(0.85f, 0.1f), true, 0, board, "open"},
    {"MusicBox", openBoard, picture("check.png", 1), true, 0, music, "off"},
    {"OutsideTheBoard", openBoard, ofScreen(0.5f, 0.05f), true, 0, board, "closed"},
    {"RedsReadyButton", openReadyButtons, picture("Prestrain_ReadyButton_1_*"), true, 0, redReady, "ready"},
};

class Tap : public MenuTest, public WithParamInterface<Place> {
protected:
    /// Brings the place up and puts finger 1 on it, for four frames or for a slide over so many.
    void touch(const Place& place, int slideFrames) {
        ASSERT_NO_FATAL_FAILURE(place.bringUp(game));
        const Vec2 from = place.where();
        ASSERT_NE(from, Vec2{}) << "nothing to touch";
        screen.down(1, from, place.trembles);
        place.drag == 0 ? screen.frames(4)
                        : screen.stroke({{1, from, from + alongTube(place.drag) - screenCentre()}}, slideFrames);
    }

    TouchScreen screen{game};
};

TEST_P(Tap, OnARealScreen) {
    const Place& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(touch(place, 8));
    screen.up(1);
    game.wait(1);
    EXPECT_EQ(place.reading(), place.follows);
}

INSTANTIATE_TEST_SUITE_P(, Tap, ValuesIn(kPlaces), [](const TestParamInfo<Place>& place) {
    return place.param.name + (place.param.trembles ? "_Trembling" : "_Still");
});

// A finger that the screen takes back, as when the app loses it, has not lifted: it neither taps nor flicks, and the
// drum comes to rest on the nearest cell.
const Place kTakenBack[] = {
    {"PickersCentre", openRoundPicker, fromLens(), true, 0, sceneName, "ChooseGame"},
    {"PickersFive", openRoundPicker, number("5"), true, 0, rounds, "3 in the lens, 3 stored"},
    {"PickerDraggedTowardsBlue", openRoundPicker, fromLens(), true, -60, rounds, "3 in the lens, 3 stored"},
    {"GameDrumsCentre", [](Hands&) {}, fromLens(), true, 0, rounds, "0 in the lens, 3 stored"},
    {"RedsArrow", [](Hands&) {}, picture("ui_yxxzhjt.png"), true, 0, entry, "PushOut"},
    {"GameDrumFlicked", [](Hands&) {}, fromLens(), true, 150, entry, "PushOut"},
};

class TakenBack : public Tap {};

TEST_P(TakenBack, NeitherTapsNorFlicks) {
    const Place& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(touch(place, 4));  // a flick
    const std::string lifted = inATwin([&] {
        screen.up(1);
        game.wait(1);
        return place.reading();
    });
    game.background();
    game.foreground();
    game.wait(1);
    ASSERT_NE(lifted, place.follows) << "a lift there should do what a cancel must not";
    EXPECT_EQ(place.reading(), place.follows) << "had the finger lifted: " << lifted;
}

INSTANTIATE_TEST_SUITE_P(, TakenBack, ValuesIn(kTakenBack),
                         [](const TestParamInfo<Place>& place) { return place.param.name; });

}  // namespace
}  // namespace pelmora
