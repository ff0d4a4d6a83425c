#pragma once

// What nearly every game needs, in one include.

#include <fmt/core.h>

#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "Tools/Types.h"
#include "engine/core/Chance.h"
#include "engine/scene/Sprite.h"
#include "shell/GameBaseLayer.h"
#include "shell/Widgets.h"

namespace pelmora {

inline constexpr int kMokliFaces = 7;

/// A frame of "MokliImages.plist".
inline Picture mokliPicture(BallType side, int face) {
    return fmt::format("Mokli_{}_{}.png", nameOf(side), face);
}

/// Adds the glass pane between the two halves, from "HighStackImages.plist".
void addGlassDivider(Node& layer, int z);
/// Adds a player's own half of that pane to their area, which is turned for blue while the picture is not.
void addGlassEdge(Node& area, BallType side, Picture glass, int z);

/// Keeps a cooperative game's final score, if it beats the best.
void saveBestScore(SceneType game, int score);

}  // namespace pelmora
