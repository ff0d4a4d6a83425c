#pragma once

#include "engine/physics/NodePhysics.h"
#include "games/common/Common.h"

namespace pelmora {

/// A prototype that the menu does not offer: a mokli runs along the floor, a tap turns it round, and others drop from
/// above. It has no score and no end.
class SmashGame0Layer final : public Layer {
public:
    static Ref<Scene> createScene();

    explicit SmashGame0Layer(Ref<NodePhysics> physics);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    Ref<Sprite> createPhysicsMokli(Picture picture, const Placement& placement, Vec2 velocity = {});
    void giveBody(Sprite& mokli, Vec2 velocity = {});
    void turnRound();
    void createAttckObject();

    SpriteSheets sheets_{"UIImages.plist", "MokliImages.plist"};
    Ref<NodePhysics> physics_;
    Ref<Sprite> mokli_;
    float direction_ = 1;
    float secondsSinceAttack_ = 0;
    Listener touches_;
};

}  // namespace pelmora
