#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// The pictures of a button or a menu item. One that is left out is stood in for by `normal`.
struct Looks {
    Picture normal;
    Picture pressed;
    Picture disabled;
};

/// A sprite that shows whether it is being pressed. Without a picture for that, it swells a little.
class Pressable : public Sprite {
public:
    explicit Pressable(Looks looks);

    void setLooks(Looks looks);

    /// Whether it takes touches.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether it looks normal rather than disabled. This is apart from being enabled.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    /// Enabled, and neither it nor an ancestor is hidden.
    bool takesTouches() const { return enabled_ && isShowing(); }

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;
    using Sprite::draw;

private:
    void showLook();

    Looks looks_;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
