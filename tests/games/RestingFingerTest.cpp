// Controls that follow strokes, worked as a real screen reports fingers: every finger down in every frame's report, in
// either order, a resting finger still or trembling by a point. A finger that rests never keeps a stroke from the
// control, nor does one that moves in a way the control ignores, and several fingers that stroke together move it as
// far as one.

#include "Tools/GameData.h"
#include "harness/TouchScreen.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using namespace testing;

/// A control, and one stroke of it, laid out as red sees the screen.
struct Control {
    SceneType game;
    std::vector<BallType> halves;
    Vec2 rest;  // where another finger lies on the control's half
    /// Where another finger is in each frame as it moves in a way that the control ignores.
    std::function<Vec2(int frame)> aside;
    Vec2 from;
    Vec2 to;
    Vec2 beside;  // from one stroking finger to the next, when several stroke together
    int frames;
    std::function<float(BallType)> reading;  // as the player sees it
    float byOneFinger;                       // how far the stroke alone moves the reading
    float within;  // give or take: a lone trembling finger moves it a little, and a wheel's load shifts as it turns
};

void PrintTo(const Control& control, std::ostream* out) {
    *out << GameData::getSceneName(control.game);
}

float aim(BallType side) {
    return std::remainder(spot("cannon_*", side)->angle - facing(side), 360.0f);
}
float wheel(BallType side) {
    return std::remainder(spot("round.png", side)->angle - facing(side), 360.0f);
}
Vec2 onRim(float degrees, float radius = 200) {
    return Vec2{320, 284} + direction(toRadians(90 - degrees)) * radius;
}

/// A finger that goes so many points a frame.
std::function<Vec2(int frame)> going(Vec2 from, Vec2 step) {
    return [=](int frame) { return from + step * static_cast<float>(frame); };
}

const Control kControls[] = {
    {SceneType::Bombard,
     {kRed, kBlue},
     {100, 450},
     // diagonally towards the cannon, on its left
     going({40, 520}, {6, -6}),
     {320, 300},
     {400, 300},
     {0, 12},
     20,
     aim,
     20,
     1},
    {SceneType::Wheel,
     {kRed, kBlue},
     onRim(20),
     // jumping back and forth round the wheel
     [](int frame) { return onRim(frame % 2 == 0 ? 40 : 130); },
     onRim(180),
     onRim(280),
     {8, 8},
     20,
     wheel,
     26.5f,
     4},
    {SceneType::Syringe,
     {kBlue},
     {540, 136},
     // towards the middle, to the end of the syringe's room and on
     going({540, 60}, {0, 10}),
     {320, 236},
     {160, 236},
     {0, 12},
     20,
     [](BallType side) { return seenBy(side, spot("Syringe")->at).x; },
     -160,
     1.5f},
    {SceneType::Transfer,
     {kRed, kBlue},
     {100, 450},
     // straight up, across the rail
     going({100, 60}, {0, 10}),
     {200, 300},
     {280, 300},
     {0, 12},
     20,
     [](BallType side) { return seenBy(side, spot("pad.png", side)->at).x; },
     79.7f,
     2},
};

/// How the other fingers lie while one strokes.
enum class Fingers {
    RestingReportedFirst,
    RestingReportedLast,
    TremblingReportedFirst,
    TremblingReportedLast,
    ThreeStrokeTogether,
    TwoStrokeInTurn,  // the first rests, trembling, while the second takes the stroke on
    // The first moves aside, alone and then on while the second strokes, going further in each frame than the stroke.
    AsideReportedFirst,
    AsideReportedLast,
};

class RestingFinger : public GameTest, public WithParamInterface<std::tuple<Control, Fingers>> {
protected:
    /// The stroke, with the other fingers as the case has them; gives how far it moved the reading.
    float stroke(BallType side, Fingers fingers) {
        const Control& control = std::get<0>(GetParam());
        const auto at = [side](Vec2 point) { return seenBy(side, point); };
        constexpr TouchId kResting = 1;
        constexpr TouchId kStroking = 2;
        constexpr TouchId kAside = 1;
        const float before = control.reading(side);
        screen.reportFirst({});
        switch (fingers) {
            case Fingers::RestingReportedFirst:
            case Fingers::RestingReportedLast:
            case Fingers::TremblingReportedFirst:
            case Fingers::TremblingReportedLast: {
                const bool trembles =
                    fingers == Fingers::TremblingReportedFirst || fingers == Fingers::TremblingReportedLast;
                const bool first =
                    fingers == Fingers::RestingReportedFirst || fingers == Fingers::TremblingReportedFirst;
                screen.down(kResting, at(control.rest), trembles);
                screen.frames(3);
                screen.down(kStroking, at(control.from));
                screen.reportFirst({first ? kResting : kStroking});
                screen.stroke({{kStroking, at(control.from), at(control.to)}}, control.frames);
                break;
            }
            case Fingers::ThreeStrokeTogether: {
                std::vector<TouchScreen::Stroke> strokes;
                for (const TouchId finger : {2, 3, 4}) {
                    const Vec2 offset = control.beside * static_cast<float>(finger - 3);
                    const Vec2 from = control.from + offset;
                    const Vec2 to = control.to + offset;
                    screen.down(finger, at(from));
                    strokes.push_back({finger, at(from), at(to)});
                }
                screen.frames(3);
                screen.stroke(strokes, control.frames);
                break;
            }
            case Fingers::AsideReportedFirst:
            case Fingers::AsideReportedLast: {
                const auto goAside = [&](int frame) { screen.moveTo(kAside, at(control.aside(frame))); };
                screen.down(kAside, at(control.aside(0)));
                for (int frame = 1; frame <= control.frames; ++frame) {
                    goAside(frame);
                    screen.frame();
                }
                screen.down(kStroking, at(control.from));
                screen.reportFirst({fingers == Fingers::AsideReportedFirst ? kAside : kStroking});
                for (int frame = 1; frame <= control.frames; ++frame) {
                    goAside(control.frames + frame);
                    const float along = static_cast<float>(frame) / static_cast<float>(control.frames);
                    screen.moveTo(kStroking, at(mix(control.from, control.to, along)));
                    screen.frame();
                }
                break;
            }
            case Fingers::TwoStrokeInTurn: {
                const Vec2 middle = mix(control.from, control.to, 0.5f);
                screen.down(kResting, at(control.from), true);
                screen.down(kStroking, at(middle), true);
                screen.frames(3);
                screen.stroke({{kResting, at(control.from), at(middle)}}, control.frames / 2);
                screen.stroke({{kStroking, at(middle), at(control.to)}}, control.frames / 2);
                break;
            }
        }
        for (const TouchId finger : {1, 2, 3, 4}) {
            if (screen.isDown(finger)) screen.up(finger);
        }
        return control.reading(side) - before;
    }

    TouchScreen screen{game};
};

TEST_P(RestingFinger, KeepsNoStrokeFromTheControl) {
    const auto& [control, fingers] = GetParam();
    startRound(control.game);
    game.wait(1);  // till the pieces have settled, and the syringe has faded in
    for (const BallType side : control.halves) {
        const float moved = stroke(side, fingers);
        EXPECT_NEAR(moved, control.byOneFinger, control.within) << nameOf(side);
    }
}

std::string caseName(const TestParamInfo<std::tuple<Control, Fingers>>& info) {
    static constexpr std::array kNames{"RestingReportedFirst",  "RestingReportedLast", "TremblingReportedFirst",
                                       "TremblingReportedLast", "ThreeStrokeTogether", "TwoStrokeInTurn",
                                       "AsideReportedFirst",    "AsideReportedLast"};
    const auto& [control, fingers] = info.param;
    return GameData::getSceneName(control.game) + "_" + kNames[static_cast<size_t>(fingers)];
}

INSTANTIATE_TEST_SUITE_P(, RestingFinger,
                         Combine(ValuesIn(kControls),
                                 Values(Fingers::RestingReportedFirst, Fingers::RestingReportedLast,
                                        Fingers::TremblingReportedFirst, Fingers::TremblingReportedLast,
                                        Fingers::ThreeStrokeTogether, Fingers::TwoStrokeInTurn,
                                        Fingers::AsideReportedFirst, Fingers::AsideReportedLast)),
                         caseName);

}  // namespace
}  // namespace pelmora
