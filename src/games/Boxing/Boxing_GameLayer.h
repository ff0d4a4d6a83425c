#pragma once

#include "games/Boxing/Boxing_AreaLayer.h"

namespace pelmora {

/// After a random wait one player is told to attack and the other to defend. A punch wins, a parry starts over, and an
/// early or wrong press is a foul.
class Boxing_GameLayer final : public GameBaseLayer, public BoxingAreaLayerDelegate {
public:
    Boxing_GameLayer();

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void quitGame() override { unscheduleAll(); }
    void refreshNewGame() override;

    BoxingAction promptFor(BallType side) const;
    void showAction();
    void buttonPressed(BoxingButtonType button, BallType side) override;
    void callFoul(BallType offender);
    void animateFinished() override;
    void showGameOverMenu();

    SpriteSheets sheets_{"BoxingImages.plist"};
    PerSide<Ref<Boxing_AreaLayer>> areas_;
    BallType attacker_ = BallType::Red;
    bool promptShown_ = false;
    BoxingAction action_ = BoxingAction::Await;
    BallType winner_ = BallType::Red;
    int finishedAnimations_ = 0;
};

}  // namespace pelmora
