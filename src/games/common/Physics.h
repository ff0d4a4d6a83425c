#pragma once

#include "Tools/MokliHelper.h"
#include "engine/physics/World.h"
#include "engine/scene/Director.h"

namespace pelmora {

/// A world in the points of the layer that owns it. Gravity is in metres a second squared.
inline World makeWorld(b2Vec2 gravity = {0, 0}) {
    return {gravity, MokliHelper::getPTMRatio()};
}

/// The two accuracies that the games were tuned with.
inline void stepFinely(const World& world, float seconds) {
    world.step(seconds, 8, 8);
}
inline void stepCoarsely(const World& world) {
    world.step(1.0f / 60, 6, 2);
}

/// The box at the screen's scale, mirrored along each axis whose factor is −1.
inline Box scaledBox(const Box& box, float across = 1, float up = 1) {
    return {box.half * sizeScale(), Vec2{box.centre.x * across, box.centre.y * up} * sizeScale(),
            box.angle * across * up};
}

/// A drag's lead over the point that it pulls, cut short where one step would take the body past `topSpeed` metres a
/// second. A drag that leads by more speeds the body up within the step, out of reach of any limit set between steps.
inline Vec2 withinReach(const World& world, Vec2 lead, float topSpeed) {
    const float reach = world.dragReach(topSpeed, static_cast<float>(director().frameSeconds()));
    const float length = lead.length();
    return length > reach ? lead * (reach / length) : lead;
}

/// The user data of walls, dishes and the anchors of drags.
inline const UserData kScenery{-1};

}  // namespace pelmora
