#pragma once

#include <functional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Subscription.h"

namespace engine {

/// Opaque: it says which finger, not how many there are.
using TouchId = int;

/// One finger on the screen, in design points.
struct Touch {
    TouchId id = 0;
    Vec2 location;
    Vec2 previous;  ///< where the finger was at the event before this one
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Hears fingers one by one. Only a finger that `began` claims is followed further.
struct TouchHandlers {
    bool swallows = false;  ///< whether a claimed finger is kept from the listeners below
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    std::function<void(const Touch&)> released;  ///< ended or cancelled, after either of those
};

/// Hears all the fingers of an event at once, but for those that were swallowed.
struct MultiTouchHandlers {
    std::function<void(std::span<const Touch>)> began;
    std::function<void(std::span<const Touch>)> moved;
    std::function<void(std::span<const Touch>)> released;  ///< ended or cancelled
};

enum class Key { Back = 6 };

/// What one registration with a node listens for. It is asked only while its node is on stage.
class InputListener : public Subscriber {
public:
    /// Switching it off drops the fingers that it follows, without a word to its handlers.
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        if (!enabled) ++turn_;
    }
    bool isEnabled() const { return enabled_; }

private:
    friend class Node;
    friend class InputDispatcher;

    bool hears() const { return isLive() && enabled_ && onStage_; }

    TouchHandlers touch_;
    MultiTouchHandlers touches_;
    std::function<void(Key)> keyReleased_;
    bool enabled_ = true;
    bool onStage_ = false;
    int turn_ = 0;  // a claim holds only within the turn in which it was made
};

using Listener = Subscription<InputListener>;

}  // namespace engine
