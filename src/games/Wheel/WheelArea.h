#pragma once

#include "engine/physics/ShapeCache.h"
#include "games/common/DragDuel.h"
#include "games/common/Physics.h"

namespace pelmora {

using WheelAreaDelegate = DragDuelDelegate;

/// Seven moklies tumble in a wheel that a finger spins. One that stays a second over the wheel's hole falls through,
/// and only the glowing one counts.
class WheelArea final : public DragDuelArea {
public:
    WheelArea(BallType side, WheelAreaDelegate& delegate, const ShapeCache& shapes);

private:
    struct Mokli {
        Ref<Sprite> sprite;
        Body body;
    };

    void createElements();
    void createPhysicsWorld(const ShapeCache& shapes);
    void createRim();
    void createMokli(Vec2 place, bool glowing);

    float push(const Touch& touch) const override;
    void dragged(float push) override;
    void update(float seconds) override;
    void checkIntersection();
    void fallThrough(Sprite& sprite);

    World world_ = makeWorld({0, -10});
    Body rim_;
    Body wheelBody_;
    std::vector<Mokli> moklies_;

    Ref<Sprite> wheel_;
    Ref<Node> overlay_;  // turns with the wheel, above the moklies
    Ref<Sprite> hole_;
};

}  // namespace pelmora
