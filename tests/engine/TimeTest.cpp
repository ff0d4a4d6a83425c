/*
 * Checks time in the engine, counted in frames of a sixtieth of a second: how long actions take,
 * where they end, the order within a frame, pausing, fades between scenes and particles. Tests of
 * actions run them on a progress bar in the scene, often through framesTakenBy, which steps frames
 * until no action is left. The last test leaves the engine aside and feeds the frame pacer with
 * the time between draws.
 */
#include "engine/platform/FramePacer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ProgressBar.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

using namespace testing;
using engine::Action;
using engine::Ref;

class Time : public EngineTest {
protected:
    // Needs a node without other actions, since those would be counted too, and an action that
    // ends, or the loop would not.
    int framesTakenBy(Action action) {
        node->run(std::move(action));
        int frames = 0;
        for (; node->hasActions(); ++frames) engine.frame();
        return frames;
    }

    Ref<ProgressBar> node = scene().add(make<ProgressBar>(Picture(), 0));
};

/// Says when it is updated and when it rings.
class Ticker : public Node {
public:
    explicit Ticker(std::vector<std::string>& said) : said_(said) {}
    void update(float /*seconds*/) override { said_.emplace_back("update"); }
    void ring() { said_.emplace_back("ring"); }

private:
    std::vector<std::string>& said_;
};

TEST_F(Time, ActionsEndInTheFrameInWhichTheirTimeHasPassed) {
    // The float 0.1f is a hair more than six sixtieths, yet the action must not spill into a
    // seventh frame.
    EXPECT_EQ(framesTakenBy(delay(0.1f)), 6);
    EXPECT_EQ(framesTakenBy(delay(0.6f)), 36);
    EXPECT_EQ(framesTakenBy(delay(30)), 1800);
    EXPECT_EQ(framesTakenBy(delay(0.08f)), 5);
    // One delay of 0.08 s is 4.8 frames and takes 5, but five in a row are exactly 24, not 25.
    EXPECT_EQ(framesTakenBy(repeat(5, delay(0.08f))), 24) << "what one leaves over goes to the next";
    EXPECT_EQ(framesTakenBy(sequence(together(delay(0.1f), delay(0.25f)), delay(0.25f))), 30);
    EXPECT_EQ(framesTakenBy(repeat(2, together(delay(0.1f), say("once each")))), 12);
    EXPECT_EQ(said.size(), 2U);
}

TEST_F(Time, ActionsEndExactlyOnTheirTargets) {
    node->setPosition({0.1f, 700.3f});
    node->setVisible(false);
    // Durations such as 0.37 s, or 22.2 frames, end within a frame, so the last step has to land
    // on the target and not overshoot. The progress runs to -20, but the bar stops at 0.
    framesTakenBy(
        together(moveTo(0.37f, {333.3f, 0.7f}), scaleTo(0.21f, {0.1f, 3}), blink(0.8f, 3), progress(0.3f, 50, -20)));
    EXPECT_EQ(node->position(), (Vec2{333.3f, 0.7f}));
    EXPECT_EQ(node->scale(), (Vec2{0.1f, 3}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->percent(), 0);
}

TEST_F(Time, FadesStartWhereTheyAreTurnsGoTheShortWayAndMovesAddUp) {
    node->setOpacity(100);
    node->setRotation(350);
    node->run(together(fadeTo(1, 200), rotateTo(1, 10), moveBy(1, {100, 0})));
    node->run(moveBy(0.5f, {0, 40}));
    engine.wait(0.5);
    EXPECT_NEAR(node->opacity(), 150, 1);
    // From 350 to 10 the short way is 20 degrees forwards, so halfway the node stands at 360,
    // which is 0.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
    engine.wait(0.5);
    EXPECT_NEAR(distance(node->position(), {100, 40}), 0, 0.001);
}

TEST_F(Time, RepeatingNothingForEverStillEndsTheFrame) {
    // A round that takes no time would repeat endlessly within one frame unless the repetition
    // gives way.
    node->run(forever(delay(0)));
    engine.frame();
    EXPECT_TRUE(node->hasActions());
}

TEST_F(Time, AFrameRunsActionsThenUpdatesThenTimersAndSchedulingTwiceIsOnce) {
    const auto ticker = scene().add(make<Ticker>(said));
    // Scheduled before the update, yet it rings after it: the order comes from the kind, not from
    // when each was asked for.
    ticker->scheduleOnce(&Ticker::ring, 0);
    ticker->scheduleUpdate();
    ticker->scheduleUpdate();
    ticker->run(say("action"));
    engine.frames(2);
    EXPECT_THAT(said, ElementsAre("action", "update", "ring", "update"));
}

TEST_F(Time, NothingRunsOffStageOrWhileTheDirectorIsPaused) {
    const auto ticker = make<Ticker>(said);
    ticker->schedule(&Ticker::ring, 1);
    engine.wait(5);
    scene().add(ticker);
    engine.frames(59);
    director().pause();
    engine.wait(5);
    EXPECT_THAT(said, IsEmpty());
    director().resume();
    // The 59 frames before the pause still count, so one more completes the first second and 120
    // add two further rings.
    engine.frames(1 + 120);
    EXPECT_EQ(said.size(), 3U);
}

TEST_F(Time, AFadeChangesTheSceneAtItsDarkest) {
    const auto next = make<Scene>();
    scene().add(make<ColorLayer>(kWhite));
    next->add(make<ColorLayer>(kWhite));
    director().show(next, 1);
    // The fade takes 60 frames, dark at the 30th: the old scene lasts through 29 and the new one
    // starts from black.
    engine.frames(29);
    EXPECT_NE(&scene(), next);
    engine.frame();
    EXPECT_EQ(&scene(), next);
    EXPECT_EQ(pixel({9, 9}), kBlack);
    engine.frames(30);
    EXPECT_EQ(pixel({9, 9}), kWhite);
}

TEST_F(Time, ParticlesRemoveThemselvesWhenSpent) {
    const auto burst = scene().add(make<ParticleSystem>("DisappearParticle_1.plist"));
    engine.wait(0.2);
    EXPECT_TRUE(burst->isOnStage());
    engine.wait(1);
    EXPECT_FALSE(burst->isOnStage());
}

TEST(Pacing, RealTimeIsSpentInWholeFrames) {
    struct Case {
        double drawsPerSecond;
        int framesIn600Draws;
    };
    // Rates near 60 give one frame a draw without drift: 600 draws at 59.94 last 600.6 frames, yet
    // exactly 600 are expected. At 2 a second a draw lasts 30 frames, but 3 are spent, so a long
    // stall is not caught up.
    for (const auto [rate, expected] : {Case{59.94, 600}, {60.05, 600}, {144, 250}, {30, 1200}, {2, 1800}}) {
        FramePacer pacer(1.0 / 60);
        int frames = 0;
        for (int i = 0; i < 600; ++i) frames += pacer.spend(1 / rate);
        EXPECT_NEAR(frames, expected, rate > 100 ? 1 : 0) << rate;
    }
    EXPECT_NEAR(FramePacer(1.0 / 60).waitAfter(0.002), 1.0 / 60 - 0.002, 1e-9);
}

}  // namespace
}  // namespace pelmora
