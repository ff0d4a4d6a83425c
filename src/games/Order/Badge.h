#pragma once

#include "games/common/Common.h"

namespace pelmora {

/// The number from 1 to 4 that is pinned to a mokli. It is placed by its bottom-right corner.
class Badge final : public Sprite {
public:
    Badge(int number, BallType side) : side_(side) {
        setAnchor({1, 0});
        setNumber(number);
    }

    int number() const { return number_; }
    void setNumber(int number) {
        number_ = number;
        setPicture(fmt::format("badge{}_{}.png", number, indexOf(side_)));
    }

private:
    BallType side_;
    int number_ = 0;
};

}  // namespace pelmora
