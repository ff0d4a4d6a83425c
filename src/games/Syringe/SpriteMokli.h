#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// The picture of a mokli adrift in the vessel. The smaller it is, the higher its size class, which is what it scores.
class SpriteMokli final : public Sprite {
public:
    SpriteMokli(BallType colour, int sizeClass, float scale) : Sprite(mokliPicture(colour, 2)), sizeClass_(sizeClass) {
        setScale(0.8f * scale);
    }

    int sizeClass() const { return sizeClass_; }

private:
    int sizeClass_;
};

}  // namespace pelmora
