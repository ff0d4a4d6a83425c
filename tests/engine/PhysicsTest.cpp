/*
 * Checks the physics wrapper on Box2D: masses, drags, springs and how handles end. Worlds use 64
 * pixels to the metre, so positions are in pixels while velocities read from the body itself are
 * in metres a second. Bodies and joints are held by handles, and resetting a body's handle
 * destroys the body.
 */
#include "engine/physics/World.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

Body ball(const World& world, Vec2 at, float density = 1) {
    Body body = world.createBody({.type = b2_dynamicBody, .at = at, .fixedRotation = true});
    body.addCircle(8, {.density = density});
    return body;
}

void runFor(const World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60, 8, 8);
}

TEST(Physics, ABodyWithoutDensityWeighsAKilogramAndCanBeDragged) {
    const World world({0, 0}, 64);
    const Body anchor = world.createBody();
    // A density of 0 gives the circle no mass, and the body falls back to one kilogram, so that a
    // force can still move it.
    const Body body = ball(world, {}, 0);
    Joint drag = world.drag(anchor, body, {}, 1000);
    drag.setTarget({200, 0});
    runFor(world, 60);
    EXPECT_EQ(body->GetMass(), 1);
    EXPECT_NEAR(body.position().x, 200, 1);
}

// The reach is what a drag that keeps a body to a top speed leads it by, so the body must get up to that speed from
// rest, and hold it, but never pass it. Steps of other lengths need other reaches.
TEST(Physics, ABodyThatADragLeadsByItsReachGetsUpToThatSpeedAndKeepsIt) {
    for (const auto& [speed, seconds] : {std::pair{10.0f, 1 / 60.0f}, {20, 1 / 60.0f}, {20, 1 / 30.0f}}) {
        const World world({0, 0}, 64);
        const Body anchor = world.createBody();
        const Body body = ball(world, {});
        const float reach = world.dragReach(speed, seconds);
        Joint drag = world.drag(anchor, body, {}, 1e6f);
        float fastest = 0;
        for (int step = 0; step < 20; ++step) {
            // The target is set anew from the body before each step, so the lead stays the same
            // however far the body has come.
            drag.setTarget(body.position() + Vec2{reach, 0});
            world.step(seconds, 8, 8);
            fastest = std::max(fastest, body->GetLinearVelocity().x);
        }
        EXPECT_NEAR(body->GetLinearVelocity().x, speed, speed / 100) << speed << " m/s in steps of " << seconds;
        // The top speed has a tenth of the tolerance of the final one: at 20 m/s the body may end
        // between 19.8 and 20.2 but never exceed 20.02.
        EXPECT_LE(fastest, speed * 1.001f) << speed << " m/s in steps of " << seconds;
    }
}

TEST(Physics, ASpringSagsByItsFrequencyAndARodNotAtAll) {
    const World world({0, -10}, 64);
    const Body hook = world.createBody();
    const Body hung = ball(world, {0, -64});
    const Body held = ball(world, {0, -200});
    world.addSpring(hook, hung, {.hertz = 1, .dampingRatio = 1});
    world.addSpring(hook, held, {});
    runFor(world, 240);
    // At rest a spring sags by gravity over the square of its angular frequency: 10 / (2 pi)^2 is
    // about 0.253 m, or 16.2 pixels, so the ball hangs near -80.2. Four seconds are ample for
    // critical damping to settle.
    EXPECT_NEAR(hung.position().y, -64 * (1 + 10 / (4 * kPi * kPi)), 0.5);
    EXPECT_NEAR(held.position().y, -200, 0.5);
}

TEST(Physics, HandlesMayGoInAnyOrder) {
    Body anchor;
    Body body;
    Joint drag;
    {
        const World world({0, 0}, 64);
        anchor = world.createBody();
        body = ball(world, {});
        drag = world.drag(anchor, body, {}, 1);
    }
    EXPECT_TRUE(drag);
    // Box2D destroys a body's joints along with it, so the drag's handle must turn empty by
    // itself, and setting its target then does nothing.
    anchor.reset();
    EXPECT_FALSE(drag);
    drag.setTarget({1, 1});
}

TEST(Physics, AContactMayDestroyItsBodies) {
    struct Destroyer : b2ContactListener {
        explicit Destroyer(Body& body) : victim(body) {}
        // Called in the middle of a step, when Box2D forbids destroying bodies, so the reset has
        // to be put off until the step is over.
        void BeginContact(b2Contact* /*contact*/) override { victim.reset(); }
        Body& victim;
    };
    const World world({0, 0}, 64);
    Body victim = ball(world, {});
    // The centres are 10 apart and the radii add up to 16, so the balls touch from the first step.
    const Body other = ball(world, {10, 0});
    world.setContactListener(std::make_unique<Destroyer>(victim));
    runFor(world, 2);
    EXPECT_EQ(other->GetWorld()->GetBodyCount(), 1);
}

}  // namespace
}  // namespace pelmora
