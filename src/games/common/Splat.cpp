#include "games/common/Splat.h"

#include "engine/scene/Particles.h"
#include "games/common/Common.h"

namespace pelmora {
namespace {

/// The lists are numbered by the player who is out to destroy that colour.
std::string splatFile(BallType colour) {
    return fmt::format("BloodEffect_{}.plist", indexOf(rivalOf(colour)));
}

}  // namespace

void addSplat(Node& parent, BallType colour, Vec2 position, float rotation) {
    parent.add(make<ParticleSystem>(splatFile(colour)), {.at = position, .rotation = rotation, .scale = sizeScale()});
}

void preloadSplats() {
    for (const BallType colour : kSides) ParticleSystem::preload(splatFile(colour));
}

}  // namespace pelmora
