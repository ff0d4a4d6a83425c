#pragma once

#include <memory>
#include <vector>

#include "engine/input/Listener.h"

namespace engine {

class Node;

/// Hands fingers and keys to the listeners of the running scene: in reverse drawing order, those of one node in order
/// of registration, one-by-one listeners before all-at-once ones.
class InputDispatcher {
public:
    struct Finger {
        TouchId id;
        Vec2 location;
    };

    void press(std::span<const Finger> fingers);
    void move(std::span<const Finger> fingers);
    void lift(TouchId id);
    void cancel(TouchId id);
    void cancelAll();
    void releaseKey(Key key);

    bool isDown(TouchId id) const;

private:
    struct Claim {
        std::shared_ptr<InputListener> listener;
        int turn;
    };
    struct Contact {
        Touch touch;
        std::vector<Claim> claims;
        bool swallowed = false;
    };
    using Handler = std::function<void(const Touch&)> TouchHandlers::*;
    using MultiHandler = std::function<void(std::span<const Touch>)> MultiTouchHandlers::*;

    std::vector<Contact>::iterator find(TouchId id);
    void gather();
    void gather(const Node& node);
    void offer(Contact& contact);
    void tell(const Contact& contact, Handler handler);
    void tellAll(MultiHandler handler);
    void release(TouchId id, Handler handler);

    std::vector<Contact> contacts_;
    // Kept between events, so that a drag allocates nothing.
    std::vector<std::shared_ptr<InputListener>> audience_;
    std::vector<Touch> unswallowed_;
};

InputDispatcher& input();

}  // namespace engine
