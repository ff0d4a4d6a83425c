#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// What a world's handles share. Only the physics folder sees it.
class WorldState final : private b2DestructionListener {
public:
    WorldState(b2Vec2 gravity, float pointsPerMetre) : box2d(gravity), pointsPerMetre_(pointsPerMetre) {
        box2d.SetDestructionListener(this);
    }

    b2Vec2 toMetres(Vec2 points) const { return {points.x / pointsPerMetre_, points.y / pointsPerMetre_}; }
    float toMetres(float points) const { return points / pointsPerMetre_; }
    Vec2 toPoints(b2Vec2 metres) const { return {metres.x * pointsPerMetre_, metres.y * pointsPerMetre_}; }

    /// Box2D aborts when a body or a joint is destroyed during a step, so those wait until it is over.
    void destroy(b2Body* body);
    void destroy(b2Joint* joint);
    void destroyDoomed();

    b2World box2d;
    std::unique_ptr<b2ContactListener> contactListener;

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

    float pointsPerMetre_;
    std::vector<b2Body*> doomedBodies_;
    std::vector<b2Joint*> doomedJoints_;
};

}  // namespace engine
