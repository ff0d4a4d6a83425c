/*
 * Takes the touches that begin on a node, and calls back at the second of two in quick succession.
 */
#include "menus/EventListenerDoubleTouchOneByOne.h"

#include "engine/core/Chance.h"

namespace pelmora {
namespace {

constexpr double kLongestGapSeconds = 0.2;

}  // namespace

EventListenerDoubleTouchOneByOne::EventListenerDoubleTouchOneByOne(Node& node, std::function<void()> doubleTapped)
    : doubleTapped_(std::move(doubleTapped)) {
    listener_ = node.listen({.began = [this, &node](const Touch& touch) {
        if (!node.covers(touch.location)) return false;
        tapped();
        return true;
    }});
}

void EventListenerDoubleTouchOneByOne::tapped() {
    if (firstTap_ && clockSeconds() - *firstTap_ + kTimeSlack < kLongestGapSeconds) {
        // Forgotten before the call, so a third quick tap begins a new pair.
        firstTap_.reset();
        doubleTapped_();
    } else {
        // A tap that comes too late counts as the first of the next pair.
        firstTap_ = clockSeconds();
    }
}

}  // namespace pelmora
