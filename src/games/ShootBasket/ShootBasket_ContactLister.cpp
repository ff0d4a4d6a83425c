/*
 * Turns Box2D's contact callbacks into a scored flag on the ball and into knocking sounds, without
 * changing the world.
 */
#include "games/ShootBasket/ShootBasket_ContactLister.h"

#include "games/ShootBasket/ShootBasket_Ball.h"

namespace pelmora {
namespace {

constexpr float kAudibleImpulse = 60;

/// Box2D puts a circle second when it meets a box or an edge.
ShootBasket_Ball* ballOf(const b2Contact* contact) {
    return userData(contact->GetFixtureB()).node<ShootBasket_Ball>();
}

}  // namespace

void ShootBasket_ContactLister::BeginContact(b2Contact* contact) {
    ShootBasket_Ball* ball = ballOf(contact);
    if (ball && userData(contact->GetFixtureA()) == kGoalSensor) ball->score();
}

void ShootBasket_ContactLister::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const ShootBasket_Ball* ball = ballOf(contact);
    // Balls knocking together pass this test too, as fixture A is then another ball. The dish
    // carries kScenery and stays silent.
    if (!ball || ball->isQuiet() || userData(contact->GetFixtureA()) == kScenery) return;
    if (hardestImpulse(*impulse) > kAudibleImpulse) playEffect("fx10.mp3");
}

}  // namespace pelmora
