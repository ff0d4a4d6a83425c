#pragma once

#include "games/blob/kbPhysicalSprite.h"

namespace pelmora {

/// The soft body of the bouncy ball (the neutral type) or of a side's stiff paddle.
class PinBall_BlobSprite : public kbPhysicalSprite {
public:
    static constexpr size_t kRingCount = 18;
    /// The collision category of the side walls.
    static constexpr uint16_t kWalls = 0x0002;

    PinBall_BlobSprite(const World& world, Vec2 position, Picture picture, BallType type);
};

}  // namespace pelmora
