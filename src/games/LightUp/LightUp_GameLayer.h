#pragma once

#include "games/LightUp/LightUp_AreaLayer.h"

namespace pelmora {

/// A round cage, open at both ends, slides to and fro across the middle. The first to fling three moklis into it wins.
class LightUp_GameLayer final : public GameBaseLayer, public LightUpAreaLayerDelegate {
public:
    LightUp_GameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;

private:
    void removeTouchDelegate() override;
    void startGame() override;
    void quitGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void setGameScore(BallType side) override;
    const World& getWorld() const override { return world_; }

    void createEdge();
    void createLightBody();
    void tick(float seconds);
    void moveLight();
    void checkScore();
    void gameOver();
    void showGameOverMenu() { showGameOverLayer(higherOf(caught_)); }

    SpriteSheets sheets_{"LightUpImages.plist", "MokliImages.plist"};
    World world_ = makeWorld();
    Body ground_ = world_.createBody({.data = kScenery});
    Body cageBody_;  // with its gates; it follows the sprite
    Ref<Sprite> cage_;
    PerSide<Ref<LightUp_AreaLayer>> areas_;
    PerSide<int> caught_;
    bool rightFirst_ = randomBit();
};

}  // namespace pelmora
