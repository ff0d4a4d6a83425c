#pragma once

#include "games/common/Common.h"

namespace pelmora {

enum class BoxingButtonType { Attack, Defend };

class Boxing_Button;

class BoxingButtonDelegate {
public:
    virtual void buttonPressed(Boxing_Button& button) = 0;

protected:
    ~BoxingButtonDelegate() = default;
};

/// Fires as soon as it is touched, and from then on looks pressed. It is grey while disabled, as it is at first.
class Boxing_Button final : public Sprite {
public:
    Boxing_Button(BoxingButtonType type, BallType side, BoxingButtonDelegate& delegate);

    BoxingButtonType type() const { return static_cast<BoxingButtonType>(tag()); }
    void setEnabled(bool enabled);
    void setTouchDelegate();
    void removeTouchDelegate() { listener_.reset(); }

private:
    bool touchBegan(const Touch& touch);

    BoxingButtonDelegate& delegate_;
    Looks looks_;
    bool enabled_ = false;
    Listener listener_;
};

}  // namespace pelmora
