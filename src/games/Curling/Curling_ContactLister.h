#pragma once

#include "games/common/Physics.h"

namespace pelmora {

/// Sounds a bump when two stones meet: once for the pair, however many of their ring bodies touch.
class Curling_ContactLister final : public b2ContactListener {
public:
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    std::pair<UserData, UserData> lastPair_;
    bool sounded_ = false;
};

}  // namespace pelmora
