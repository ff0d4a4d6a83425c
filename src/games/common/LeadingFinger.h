#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Tools/Types.h"

namespace pelmora {

/// Of the moves that the fingers on one control make in a frame, the one that the control follows: the one that does
/// the most to it, whichever order the screen reports them in. So a finger that rests, trembles by a point or moves in
/// a way that the control ignores keeps no finger that strokes from the control; several fingers that stroke together
/// move it as far as one does; and the lead is won afresh in every frame. The control takes the frame's move in its
/// per-frame update, which runs after the input.
template <typename Move>
class LeadingFinger {
public:
    /// A finger has gone `travel` points: `effect` is how much that would do to the control as it stands, in the
    /// control's own measure (points along a rail, degrees of turn), and `move` what the control does if it leads. A
    /// move that would do nothing offers nothing, however far the finger went.
    void offer(TouchId finger, float effect, float travel, Move move) {
        cancel(finger);
        if (effect > 0) offers_.push_back({finger, {effect, travel}, std::move(move)});
    }
    /// The move that leads this frame, if any finger's move does something; the next frame starts afresh.
    std::optional<Move> take() {
        if (offers_.empty()) return std::nullopt;
        Move led = std::move(std::ranges::max_element(offers_, {}, &Offer::lead)->move);
        offers_.clear();
        return led;
    }
    /// A cancelled touch does nothing, not even the move it made in this frame. One that lifts still makes its move.
    void cancel(TouchId finger) {
        std::erase_if(offers_, [finger](const Offer& offer) { return offer.finger == finger; });
    }
    void clear() { offers_.clear(); }

private:
    struct Offer {
        TouchId finger;
        /// The effect, and then the travel: a finger that trembles across a stroke can turn a dial as far as the
        /// stroke does in a frame, but never goes as far.
        std::pair<float, float> lead;
        Move move;
    };
    std::vector<Offer> offers_;  // a finger's latest, since a frame reports each finger once
};

}  // namespace pelmora
