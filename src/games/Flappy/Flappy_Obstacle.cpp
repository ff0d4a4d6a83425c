#include "games/Flappy/Flappy_Obstacle.h"

#include "games/Flappy/Flappy_Ball.h"

namespace pelmora {
namespace {

constexpr Size kHalfBar{35, 1.5f};

struct Build {
    float rotation;    // of the picture, which points up
    Vec2 barCentre;    // in fractions of the picture's size; the other bar is its mirror image
    float barDegrees;  // anticlockwise
};

/// In the order of Flappy_Obstacle_Type.
constexpr std::array<Build, 4> kBuilds{{
    {180, {-0.25f, 0}, 120},
    {0, {-0.25f, 0}, 60},
    {90, {0, 0.25f}, 150},
    {270, {0, 0.25f}, 30},
}};

}  // namespace

Flappy_Obstacle::Flappy_Obstacle(const World& world, Flappy_Obstacle_Type type, Vec2 position)
    : Sprite(kPicture), type_(type), body_(world.createBody({.at = position, .data = this})) {
    const auto& [rotation, barCentre, barDegrees] = kBuilds.at(static_cast<size_t>(type) - 1);
    setPosition(position);
    setRotation(rotation);
    for (const float mirror : {1.0f, -1.0f}) {
        body_.addBox(
            {kHalfBar * sizeScale(), size().at(barCentre.x, barCentre.y) * mirror, toRadians(barDegrees) * mirror},
            {.category = Flappy_Ball::kObstacles});
    }
}

void Flappy_Obstacle::slideTo(float inset, float seconds) {
    stopActions();
    run(moveTo(seconds, {type_ == Flappy_Obstacle_Type::Left ? inset : screenSize().width - inset, y()}));
}

}  // namespace pelmora
