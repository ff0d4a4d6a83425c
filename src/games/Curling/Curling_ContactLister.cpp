/*
 * Filters Box2D's contact reports down to one sound per meeting of two stones. Bodies without user
 * data, scenery and contacts within one stone stay silent, and sounded_ holds back repeats until a
 * different pair touches.
 */
#include "games/Curling/Curling_ContactLister.h"

#include "Tools/SoundManager.h"

namespace pelmora {

void Curling_ContactLister::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    constexpr float kAudibleImpulse = 0.5f;
    const std::pair pair(userData(contact->GetFixtureA()), userData(contact->GetFixtureB()));
    if (!pair.first.isSet() || !pair.second.isSet()) return;
    if (std::exchange(lastPair_, pair) != pair) sounded_ = false;
    if (pair.first == kScenery || pair.first == pair.second) return;
    if (hardestImpulse(*impulse) > kAudibleImpulse && !std::exchange(sounded_, true)) playEffect("fx10.mp3");
}

}  // namespace pelmora
