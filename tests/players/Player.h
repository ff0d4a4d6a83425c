#pragma once

#include "harness/Hands.h"
#include "harness/Sight.h"

namespace pelmora {

/// A scripted player. It has hands and eyes (Sight.h) and nothing else, and plays a round so that `side` wins it: with
/// both players' fingers where the game needs them, and for a good score in a cooperative game. It may start at any
/// point of a round, and need not look out for the end: its wait is cut short when the round is over.
using Player = void (*)(Hands& hands, BallType side);

/// At namespace scope, makes a player the one for a game.
struct PlayerOf {
    PlayerOf(SceneType game, Player player);
};

/// The games that have a player, in order.
std::vector<SceneType> playableGames();

/// Sits out the count-down of the game that is on, and lets its player play. True when the result is showing; false
/// when the time ran out first, in which case the fingers stay where they are.
bool playRound(Hands& hands, BallType side, double seconds = 300);

}  // namespace pelmora
