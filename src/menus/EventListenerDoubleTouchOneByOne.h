#pragma once

#include "Tools/Types.h"

namespace pelmora {

/// Reports two touches that begin on a node in quick succession. It swallows neither.
class EventListenerDoubleTouchOneByOne {
public:
    EventListenerDoubleTouchOneByOne(Node& node, std::function<void()> doubleTapped);
    EventListenerDoubleTouchOneByOne(EventListenerDoubleTouchOneByOne&&) = delete;

private:
    void tapped();

    std::function<void()> doubleTapped_;
    std::optional<double> firstTap_;  // on the engine's clock
    Listener listener_;
};

}  // namespace pelmora
