#pragma once

#include "games/Boxing/Boxing_Button.h"

namespace pelmora {

/// What a prompt asks for, and how an exchange goes. The prompts' pictures are numbered in this order.
enum class BoxingAction { Attack, Parry, Foul, Await };

class BoxingAreaLayerDelegate {
public:
    virtual void buttonPressed(BoxingButtonType button, BallType side) = 0;
    /// One boxer of one area has played its part in an exchange.
    virtual void animateFinished() = 0;

protected:
    ~BoxingAreaLayerDelegate() = default;
};

/// One player's view of the fight, with their own boxer on the left, and their prompt and two buttons.
class Boxing_AreaLayer final : public Layer, public BoxingButtonDelegate {
public:
    Boxing_AreaLayer(BallType side, BoxingAreaLayerDelegate& delegate);

    void refreshNewGame();
    void setTouchDelegate();
    void removeTouchDelegate();
    void enableTouch();
    void disenableTouch();

    /// An animated prompt slides in and fades away again; the other kind stays.
    void showAction(BoxingAction action, bool animated);
    void doAction(BoxingAction action, BallType winner);

private:
    void buttonPressed(Boxing_Button& button) override { delegate_.buttonPressed(button.type(), side_); }
    void resetAction();
    void doActionFrame(std::string_view pose, BallType boxer);

    BallType side_;
    BoxingAreaLayerDelegate& delegate_;
    PerSide<Ref<Sprite>> boxers_;
    Ref<Sprite> prompt_;
    Ref<Boxing_Button> attack_;
    Ref<Boxing_Button> defend_;
    Ref<Sprite> foul_;
};

}  // namespace pelmora
