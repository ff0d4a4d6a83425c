/*
 * Steps a world without gravity in which one bar sets out upwards and the other downwards, and
 * launches each again once it is back at its start.
 */
#include "menus/MenuCorners.h"

#include "engine/scene/Director.h"
#include "menus/ViewSpace.h"

namespace pelmora {

MenuCorners::MenuCorners(ChooseGameBlobDelegate& delegate) {
    for (const BallType side : {BallType::Blue, BallType::Red})
        add(make<ChooseGameBlob>(world_, side, delegate), {.rotation = kLandscape});
    guards_.blue() = createInvisibleGuard(Vec2{50, -1561} * layoutUnit(), {0.5f, 0.5f}, 1);
    guards_.red() = createInvisibleGuard(Vec2{1024, 861} * layoutUnit(), {}, -1);
    schedule(&MenuCorners::tick);
}

MenuCorners::Guard MenuCorners::createInvisibleGuard(Vec2 start, Vec2 boxCentre, float heading) const {
    // As a bullet, the thin bar also gets Box2D's continuous collision against other moving
    // bodies.
    Guard guard{world_.createBody({.type = b2_dynamicBody, .at = start, .fixedRotation = true, .bullet = true}),
                start.y, heading};
    guard.body.addBox({.half = {500, 10}, .centre = boxCentre}, {.density = 0.3f});
    guard.launch();
    return guard;
}

void MenuCorners::Guard::launch() const {
    const float metresASecond = 5 * Director::contentScale();
    body->SetLinearVelocity({0, heading * metresASecond});
}

void MenuCorners::tick(float seconds) {
    world_.step(seconds, 8, 8);
    for (const Guard& guard : guards_) {
        // The product is positive while a bar is out on its course. For one that heads down from
        // 861, 800 gives 61, and 870 gives -9, which launches it again.
        const bool bouncedHome = (guard.body.position().y - guard.startY) * guard.heading <= 0;
        if (bouncedHome) guard.launch();
    }
}

}  // namespace pelmora
