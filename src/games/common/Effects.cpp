/*
 * Builds the effects that games share: particle bursts, a squashing action, a glow behind a sprite
 * and a grab sound.
 */
#include "games/common/Effects.h"

#include "games/common/Common.h"

namespace pelmora {
namespace {

std::string burstFile(BallType side) {
    return fmt::format("DisappearParticle_{}.plist", numberOf(side));
}

Ref<Shader> glowShader() {
    auto shader = make<Shader>("solid.vsh", "solid.fsh");
    shader->setUniform("color3B", {1, 0.9f, 0});
    return shader;
}

}  // namespace

void preloadFlourishes() {
    for (const BallType side : kSides) ParticleSystem::preload(burstFile(side));
    glowShader();
}

Ref<ParticleSystem> burst(BallType side) {
    return make<ParticleSystem>(burstFile(side));
}

Action squash(float amount, float seconds, float rest) {
    const Vec2 wide = Vec2{1 + amount, 1 - amount} * rest;
    // With the defaults it goes to {1.1, 0.9} and {0.9, 1.1}, twice over, and then to 1: five
    // steps of 0.07 seconds, 0.35 in all.
    return sequence(repeat(2, sequence(scaleTo(seconds, wide), scaleTo(seconds, {wide.y, wide.x}))),
                    scaleTo(seconds, rest));
}

Ref<Sprite> addGlowEffect(Sprite& sprite) {
    // The same picture, 5 percent larger and behind its parent, so only a border shows: 2.5 points
    // on each side of a sprite 100 wide.
    auto glow = sprite.add(make<Sprite>(sprite.picture()), {.at = sprite.size().centre(), .scale = 1.05f, .z = -1});
    glow->setShader(glowShader());
    return glow;
}

void playGrabSound() {
    playEffect(randomBit() ? "fx17.mp3" : "fx27.mp3");
}

}  // namespace pelmora
