/*
 * Keeps a table of players by game and runs one of them for a round. A player may loop for ever,
 * so playRound lends it BorrowedHands, whose frame() throws once the result shows or the frames
 * run out. The exception unwinds the player and ends in playRound.
 */
#include "players/Player.h"

#include <map>
#include <set>

#include "Tools/GameData.h"
#include "engine/input/InputDispatcher.h"

namespace pelmora {
namespace {

std::map<SceneType, Player>& players() {
    // Built on first use, so that PlayerOf objects in other files can register during static
    // initialisation, in whatever order that happens.
    static std::map<SceneType, Player> byGame;
    return byGame;
}

struct PlayIsOver : std::exception {};

/// Lends hands to a player until the result shows or the time is up.
class BorrowedHands final : public Hands {
public:
    BorrowedHands(Hands& hands, double seconds) : hands_(hands), framesLeft_(std::lround(60 * seconds)) {}

    void frame() override {
        if (resultIsShowing() || framesLeft_-- <= 0) throw PlayIsOver();
        hands_.frame();
    }
    void down(TouchId finger, Vec2 point) override { hands_.down(finger, point); }
    void move(TouchId finger, Vec2 point) override { hands_.move(finger, point); }
    void up(TouchId finger) override { hands_.up(finger); }

private:
    Hands& hands_;
    long framesLeft_;
};

}  // namespace

PlayerOf::PlayerOf(SceneType game, Player player) {
    players()[game] = player;
}

std::vector<SceneType> playableGames() {
    std::vector<SceneType> games;
    for (const auto& entry : players()) games.push_back(entry.first);
    return games;
}

bool playRound(Hands& hands, BallType side, double seconds) {
    const Player player = players().at(GameData::getSceneType(sceneName()));
    input().cancelAll();
    // Waits with the real hands, so the count-down does not eat into the player's time.
    hands.waitUntil([] { return roundIsOn() || resultIsShowing(); });
    BorrowedHands borrowed(hands, seconds);
    try {
        player(borrowed, side);
        while (true) borrowed.frame();
    } catch (const PlayIsOver&) {
        if (resultIsShowing()) input().cancelAll();
    }
    return resultIsShowing();
}

}  // namespace pelmora
