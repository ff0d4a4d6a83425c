#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "players/Player.h"

namespace pelmora {

inline constexpr BallType kRed = BallType::Red;
inline constexpr BallType kBlue = BallType::Blue;

/// The winners of the match's rounds so far.
std::vector<Winner> winners();

// Presses the shell's buttons, as players do. Each fails the test when its button is not there.
void pressPause(Hands& hands);
void pressResume(Hands& hands);
/// Waits for the button to pop up.
void pressOnResult(Hands& hands, const std::string& button);
/// From a battle's result to the first frame of the next round.
void goToNextRound(Hands& hands);
/// From a loading screen to its game's count-down.
void getReady(Hands& hands);

/// How fast, in metres a second at 64 points a metre, what is seen at `where()` moves in each of so many frames.
std::vector<float> speedsOver(Hands& hands, int frames, const std::function<Vec2()>& where);

/// Runs an earlier life of the game in a process of its own; call it before this process has a Harness.
void inEarlierLife(const std::function<void()>& life);
/// Runs `life` in a twin of this process as it stands, game and all, and gives back what it returned.
std::string inATwin(const std::function<std::string()>& life);

/// A launched game. The test fails if anything that was asked for was missing.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const HarnessOptions& options = {}) : game(options) {}
    void TearDown() override;

    /// Starts a match and sits out the count-down; `game.events` then starts empty.
    void startRound(SceneType scene, int rounds = 3);
    /// Sits out the round, and gives its winner.
    std::optional<Winner> waitForResult(double seconds = 10);

    Harness game;
};

}  // namespace pelmora
