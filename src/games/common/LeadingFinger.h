#pragma once

#include <optional>

#include "Tools/Types.h"

namespace pelmora {

/// Of the fingers on a control that follows their moves, the one that it follows in a frame: the first to move in it.
/// So several fingers turn the control no further or faster than one does, and a finger that rests keeps none of the
/// others from it.
class LeadingFinger {
public:
    /// Whether the control follows this move.
    bool follows(TouchId finger) {
        if (!leader_) leader_ = finger;
        return *leader_ == finger;
    }
    void lift(TouchId finger) {
        if (leader_ == finger) leader_.reset();
    }
    /// The owner calls this once a frame.
    void nextFrame() { leader_.reset(); }

private:
    std::optional<TouchId> leader_;
};

}  // namespace pelmora
