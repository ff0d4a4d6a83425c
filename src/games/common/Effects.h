#pragma once

#include "Tools/Types.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

/// Flourishes that several games share.
namespace pelmora {

/// Reads the bursts and compiles the glow, which would otherwise hold up the frame that first shows them.
void preloadFlourishes();

/// A puff of bubbles in a side's colour, for a mokli that appears or bursts.
Ref<ParticleSystem> burst(BallType side);

/// Twice wide and then tall by `amount` of the size `rest`, and back to it; each step takes `seconds`.
Action squash(float amount = 0.1f, float seconds = 0.07f, float rest = 1);

/// A yellow rim behind a sprite, as its child.
Ref<Sprite> addGlowEffect(Sprite& sprite);

/// One of the two squeaks of a mokli that is picked up.
void playGrabSound();

}  // namespace pelmora
