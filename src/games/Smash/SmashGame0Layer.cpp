/*
 * Builds a scene with a physics node, a walled box and a layer in which a mokli runs sideways by a
 * fixed step each frame. A tap reverses it, and a timer in update drops attackers from above.
 * Bodies come from the shared physics node, whose contact handler removes attackers by their tag.
 * The handler and the touch listener live only between onEnter and onExit.
 */
#include "games/Smash/SmashGame0Layer.h"

namespace pelmora {
namespace {

constexpr int kWallTag = 0;
constexpr int kMokliTag = 1;
constexpr int kAttackerTag = 5;
constexpr float kStride = 3;        // points a frame
constexpr float kFallSpeed = 1000;  // points a second
constexpr float kAttackInterval = 2;

constexpr Material kSlippery = [] {
    Material material = NodePhysics::kDefaultMaterial;
    material.friction = 0;
    return material;
}();

}  // namespace

Ref<Scene> SmashGame0Layer::createScene() {
    auto scene = make<Scene>();
    const auto physics = scene->add(make<NodePhysics>(), {.z = 1});
    const auto walls = scene->add(make<Node>(), {.at = screenCentre(), .tag = kWallTag});
    physics->setEdgeBox(*walls, screenSize(), 3, kSlippery);
    scene->add(make<SmashGame0Layer>(physics));
    return scene;
}

SmashGame0Layer::SmashGame0Layer(Ref<NodePhysics> physics) : Layer(screenSize()), physics_(std::move(physics)) {
    add(make<ColorLayer>(Color::grey(128)));
    mokli_ = createPhysicsMokli("Mokli_Red_0.png", {.at = screenAt(0.5f, 0.1f), .tag = kMokliTag});
}

Ref<Sprite> SmashGame0Layer::createPhysicsMokli(Picture picture, const Placement& placement, Vec2 velocity) {
    auto mokli = add(sprite(std::move(picture)), placement);
    giveBody(*mokli, velocity);
    return mokli;
}

void SmashGame0Layer::giveBody(Sprite& mokli, Vec2 velocity) {
    physics_->setCircle(mokli, mokli.width() / 2, kSlippery, velocity);
}

void SmashGame0Layer::onEnter() {
    Layer::onEnter();
    touches_ = listen({.began = [this](const Touch&) {
        turnRound();
        return true;
    }});
    physics_->onContact([](Node& a, Node& b) {
        // An attacker goes at its first contact, be it with the walls, the runner or another
        // attacker; two that meet both go. The runner has another tag and stays.
        for (Node* node : {&a, &b}) {
            if (node->tag() == kAttackerTag) node->removeFromParent();
        }
    });
    scheduleUpdate();
}

void SmashGame0Layer::onExit() {
    unscheduleUpdate();
    physics_->onContact({});
    touches_.reset();
    Layer::onExit();
}

void SmashGame0Layer::turnRound() {
    direction_ = -direction_;
    giveBody(*mokli_);  // a new body has forgotten every knock
}

void SmashGame0Layer::update(float seconds) {
    // The step does not depend on the frame time: at 60 frames a second it makes 180 points a
    // second.
    mokli_->setX(mokli_->x() + kStride * direction_);
    secondsSinceAttack_ += seconds;
    if (secondsSinceAttack_ <= kAttackInterval) return;
    // The overshoot is dropped, so a drop at 2.01 seconds starts the next wait from 0 and not from
    // 0.01.
    secondsSinceAttack_ = 0;
    createAttckObject();
}

void SmashGame0Layer::createAttckObject() {
    // Gives one of nine places from 0.1 to 0.9 of the width, which keeps drops off the side walls.
    const float across = static_cast<float>(randomBelow(9) + 1) / 10;
    createPhysicsMokli("Mokli_Red_1.png", {.at = screenAt(across, 0.9f), .tag = kAttackerTag}, {0, -kFallSpeed});
}

}  // namespace pelmora
