#pragma once

#include "Tools/Types.h"

namespace pelmora {

/// Adds the spray of jelly that a destroyed mokli of that colour leaves.
void addSplat(Node& parent, BallType colour, Vec2 position, float rotation);
void preloadSplats();

}  // namespace pelmora
