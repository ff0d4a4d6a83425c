#pragma once

#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

/// The edge of the screen that a spike stands on.
enum class Flappy_Obstacle_Type { Top = 1, Bottom, Left, Right };

/// A spike, pointing away from its edge. Actions move the sprite, and its body, a bar along each flank, follows.
class Flappy_Obstacle final : public Sprite {
public:
    static constexpr const char* kPicture = "flappy_obstacle.png";

    Flappy_Obstacle(const World& world, Flappy_Obstacle_Type type, Vec2 position);

    /// For a spike on a side: in from beyond its edge, and back out.
    void appear(float seconds) { slideTo(width() / 2, seconds); }
    void disappear(float seconds) { slideTo(-width() / 2, seconds); }
    void moveBody() { body_.teleport(position()); }

private:
    void slideTo(float inset, float seconds);

    Flappy_Obstacle_Type type_;
    Body body_;
};

}  // namespace pelmora
