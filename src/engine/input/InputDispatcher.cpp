/*
 * Follows each finger from press to lift or cancel as a Contact that remembers which listeners
 * claimed it. A press offers the finger to the listeners that gather collects, and later events go
 * straight to the claims. Fingers that no listener swallowed pile up in unswallowed_ during an
 * event; tellAll then hands them to the all-at-once handlers together and empties the list.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace engine {

InputDispatcher& input() {
    return service<InputDispatcher>();
}

void InputDispatcher::press(std::span<const Finger> fingers) {
    for (const Finger& finger : fingers) cancel(finger.id);  // its lifting was never reported
    for (const auto& [id, location] : fingers) {
        offer(contacts_.emplace_back(Contact{.touch = {id, location, location, location}}));
    }
    tellAll(&MultiTouchHandlers::began);
}

void InputDispatcher::move(std::span<const Finger> fingers) {
    for (const auto& [id, location] : fingers) {
        const auto contact = find(id);
        if (contact == contacts_.end()) continue;
        // The old location becomes previous: after a move from (10, 10) to (14, 10), delta() is
        // (4, 0).
        contact->touch.previous = std::exchange(contact->touch.location, location);
        tell(*contact, &TouchHandlers::moved);
        if (!contact->swallowed) unswallowed_.push_back(contact->touch);
    }
    tellAll(&MultiTouchHandlers::moved);
}

void InputDispatcher::lift(TouchId id) {
    release(id, &TouchHandlers::ended);
}

void InputDispatcher::cancel(TouchId id) {
    release(id, &TouchHandlers::cancelled);
}

void InputDispatcher::cancelAll() {
    while (!contacts_.empty()) cancel(contacts_.front().touch.id);
}

void InputDispatcher::releaseKey(Key key) {
    gather();
    for (const auto& listener : audience_) {
        if (listener->hears() && listener->keyReleased_) callBack([&] { listener->keyReleased_(key); });
    }
    audience_.clear();
}

bool InputDispatcher::isDown(TouchId id) const {
    return std::ranges::any_of(contacts_, [id](const Contact& contact) { return contact.touch.id == id; });
}

std::vector<InputDispatcher::Contact>::iterator InputDispatcher::find(TouchId id) {
    return std::ranges::find(contacts_, id, [](const Contact& contact) { return contact.touch.id; });
}

void InputDispatcher::gather() {
    audience_.clear();
    // Without a running scene, or during a fade, the audience stays empty: new fingers find no
    // claimant and keys go unheard. Claims made earlier are still told, as tell does not gather.
    if (const Node* scene = director().runningScene(); scene && !director().isFading()) gather(*scene);
}

void InputDispatcher::gather(const Node& node) {
    const auto children = node.children();
    auto child = children.rbegin();
    // Relies on children being in ascending z. With z of -1, 0 and 2 the order is 2, 0, the node
    // itself, -1.
    for (; child != children.rend() && (*child)->z() >= 0; ++child) gather(**child);
    audience_.insert(audience_.end(), node.listeners_.begin(), node.listeners_.end());
    for (; child != children.rend(); ++child) gather(**child);
}

void InputDispatcher::offer(Contact& contact) {
    gather();
    for (const auto& listener : audience_) {
        if (!listener->hears() || !listener->touch_.began) continue;
        // Read before `began` runs: a handler that switches its listener off and on again has
        // moved it to a new turn, and the claim made here no longer holds.
        const int turn = listener->turn_;
        bool claimed = false;
        callBack([&] { claimed = listener->touch_.began(contact.touch); });
        if (!claimed) continue;
        contact.claims.push_back({listener, turn});
        contact.swallowed = listener->touch_.swallows;
        if (contact.swallowed) break;
    }
    audience_.clear();
    if (!contact.swallowed) unswallowed_.push_back(contact.touch);
}

void InputDispatcher::tell(const Contact& contact, Handler handler) {
    for (const Claim& claim : contact.claims) {
        const auto call = [&](Handler which) {
            const InputListener& listener = *claim.listener;
            // Checked before each call, so an `ended` handler that switches its listener off is
            // not followed by `released`.
            if (listener.hears() && listener.turn_ == claim.turn && listener.touch_.*which) {
                callBack([&] { (listener.touch_.*which)(contact.touch); });
            }
        };
        call(handler);
        if (handler != &TouchHandlers::moved) call(&TouchHandlers::released);
    }
}

void InputDispatcher::tellAll(MultiHandler handler) {
    if (unswallowed_.empty()) return;
    gather();
    for (const auto& listener : audience_) {
        const auto& function = listener->touches_.*handler;
        if (listener->hears() && function) callBack([&] { function(unswallowed_); });
    }
    audience_.clear();
    unswallowed_.clear();
}

void InputDispatcher::release(TouchId id, Handler handler) {
    const auto found = find(id);
    if (found == contacts_.end()) return;
    // Taken out of contacts_ before the handlers run, so one that cancels the same finger does not
    // end it twice. The local copy keeps the claims and their listeners alive meanwhile.
    const Contact contact = std::move(*found);
    contacts_.erase(found);
    tell(contact, handler);
    if (!contact.swallowed) unswallowed_.push_back(contact.touch);
    tellAll(&MultiTouchHandlers::released);
}

}  // namespace engine
