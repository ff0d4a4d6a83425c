/*
 * Drives a launched game as players do, by finding pictures on the screen and tapping them. The
 * helpers pass time through `Hands`, and a step that does not happen fails the test. Two others
 * fork the process: one reports only whether a life passed, the other also sends a string back
 * through a pipe. `GameTest` starts a match, waits for its result and checks the log at the end.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "Tools/GameData.h"

namespace pelmora {
namespace {

void press(Hands& hands, const std::string& picture) {
    const auto buttons = see(picture);
    // A failed ASSERT leaves only this function; the caller runs on.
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
        // Points a frame become metres a second at 60 frames a second: 16 points give 16 * 60 / 64
        // = 15.
        speeds.push_back((at - before).length() * 60 / 64);
    }
    return speeds;
}

namespace {

/// Runs `life` in a child process, and gives whether it passed and what it wrote to `out`.
std::pair<bool, std::string> inChild(const std::function<void(int out)>& life) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return {false, {}};
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        try {
            life(ends[1]);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // `_exit` skips the destructors and exit handlers copied from the parent. A failure the
        // parent already had is copied too, and makes this 1.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // The loop below ends only when no write end is open, so the parent must close its own.
    close(ends[1]);
    std::string written;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        written.append(buffer.data(), static_cast<size_t>(got));
    }
    close(ends[0]);
    int status = -1;
    // Waiting comes after reading, since a child with more to say than the pipe holds would block
    // and never exit.
    waitpid(child, &status, 0);
    // Death by a signal also gives a non-zero status.
    return {status == 0, written};
}

}  // namespace

void inEarlierLife(const std::function<void()>& life) {
    EXPECT_TRUE(inChild([&](int /*out*/) { life(); }).first) << "the earlier life failed";
}

std::string inATwin(const std::function<std::string()>& life) {
    const auto [passed, written] = inChild([&](int out) {
        const std::string result = life();
        for (size_t sent = 0; sent < result.size();) {
            // One write may take only part of the string, so the loop goes on from `sent`.
            const ssize_t now = write(out, result.data() + sent, result.size() - sent);
            if (now <= 0) break;
            sent += static_cast<size_t>(now);
        }
    });
    EXPECT_TRUE(passed) << "the twin failed";
    return written;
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
