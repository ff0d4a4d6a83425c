#pragma once

#include "games/common/Physics.h"

namespace pelmora {

/// The user data of the sensor in the flask's neck.
inline const UserData kGoalSensor{4};

/// Marks a ball that reaches the flask's neck, and sounds its hard knocks against anything but the dish.
class ShootBasket_ContactLister final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

}  // namespace pelmora
