#pragma once

#include "harness/Hands.h"
#include "harness/Sight.h"

/// Players at the menu, with hands and eyes and nothing else. Each step is false when it did not get them there.
namespace pelmora {

/// The entry whose icon is nearest to the middle of the lens.
SceneType entryInLens();
/// The number that is nearest to it; 0 while the round picker is not showing.
int roundsInLens();

/// Steps the game drum to an entry by its arrows, the short way round.
bool spinTo(Hands& hands, SceneType entry);
/// Brings 3, 5 or 7 to the middle of the round picker.
bool spinToRounds(Hands& hands, int rounds);
/// From the launch or the menu to an entry's loading screen. A cooperative game has no rounds to choose.
bool chooseFromMenu(Hands& hands, SceneType entry, int rounds = 3);
/// Taps red's corner, and waits for the board to stand still.
bool openSettings(Hands& hands);

}  // namespace pelmora
