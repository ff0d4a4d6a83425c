#pragma once

#include "Tools/AnimationHelper.h"

namespace pelmora {

/// Every scene that the factory can build. A new game is one more row.
std::vector<SceneRecipe> sceneTable();

}  // namespace pelmora
