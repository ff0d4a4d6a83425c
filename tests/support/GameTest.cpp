#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "Tools/GameData.h"

namespace pelmora {
namespace {

void press(Hands& hands, const std::string& picture) {
    const auto buttons = see(picture);
    ASSERT_FALSE(buttons.empty()) << "no " << picture << " to press";
    hands.tap(buttons.back().at);
}

}  // namespace

std::vector<Winner> winners() {
    std::vector<Winner> all;
    for (const PerRoundScore& round : GameData::getInstance().getPerRoundScores()) all.push_back(round.name);
    return all;
}

void pressPause(Hands& hands) {
    press(hands, "UI_PauseButton_0.png");
}

void pressResume(Hands& hands) {
    press(hands, "UI_ResumeButton_0.png");
}

void pressOnResult(Hands& hands, const std::string& button) {
    hands.wait(1.5);
    press(hands, button + "_0.png");
}

void goToNextRound(Hands& hands) {
    pressOnResult(hands, "UI_ResumeButton");
    ASSERT_TRUE(hands.waitUntil(roundIsOn));
}

void getReady(Hands& hands) {
    ASSERT_EQ(sceneName(), "Prestrain");
    hands.wait(3.4);
    for (const Seen& toggle : see("Prestrain_ReadyButton_*")) hands.tap(toggle.at);
    ASSERT_TRUE(hands.waitUntil([] { return sceneName() != "Prestrain"; }, 1));
}

std::vector<float> speedsOver(Hands& hands, int frames, const std::function<Vec2()>& where) {
    std::vector<float> speeds;
    for (Vec2 at = where(); std::ssize(speeds) < frames;) {
        hands.frame();
        const Vec2 before = std::exchange(at, where());
        speeds.push_back((at - before).length() * 60 / 64);
    }
    return speeds;
}

void inEarlierLife(const std::function<void()>& life) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            life();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the earlier life failed";
}

void GameTest::TearDown() {
    EXPECT_THAT(game.log, testing::Each(testing::Not(testing::StartsWith("missing"))));
}

void GameTest::startRound(SceneType scene, int rounds) {
    game.startMatch(scene, rounds);
    ASSERT_TRUE(game.waitUntil(roundIsOn));
    game.events.clear();
}

std::optional<Winner> GameTest::waitForResult(double seconds) {
    if (!game.waitUntil(resultIsShowing, seconds) || winners().empty()) return std::nullopt;
    return winners().back();
}

}  // namespace pelmora
