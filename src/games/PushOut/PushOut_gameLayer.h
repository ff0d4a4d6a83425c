#pragma once

#include "engine/render/TextureCache.h"
#include "games/PushOut/PushOut_Board.h"
#include "games/common/Common.h"
#include "games/common/Physics.h"

namespace pelmora {

/// Two giants stand belly to belly, and each tap is a shove. The game opens with their growing to size, so it sets up
/// its own background, pause overlay and count-down.
class PushOut_gameLayer final : public GameBaseLayer {
public:
    PushOut_gameLayer();

    bool init() override;
    void update(float seconds) override;

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override { touches_.reset(); }
    void startGame() override { scheduleUpdate(); }
    void quitGame() override { deleteLastGame(); }
    void deleteLastGame() override;
    void refreshNewGame() override { startSceneOne(); }
    void resetGame() override;
    void nextRound() override;

    void tick(float seconds) { stepFinely(world_, seconds); }
    void startSceneOne();
    void startSceneTwo();
    void shove(BallType side);
    void willEndContact();
    void endcontact();
    void decide(BallType winner);
    void showGameOverMenu();

    World world_ = makeWorld();
    Body ground_ = world_.createBody();
    PerSide<PushOut_Board::Faces> faces_;
    std::vector<TextureLoad> faceLoads_;
    std::vector<Ref<Sprite>> introSprites_;
    PerSide<Ref<PushOut_Board>> boards_;
    std::optional<BallType> winner_;
    Listener touches_;
};

}  // namespace pelmora
