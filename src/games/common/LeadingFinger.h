#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Tools/Types.h"

namespace pelmora {

/// Of the moves that the fingers on one control make in a frame, the one that the control follows: the longest,
/// whichever order the screen reports them in. So a finger that rests, or trembles by a point, keeps no finger that
/// strokes from the control; several fingers that stroke together move it as far as one does; and the lead is won
/// afresh in every frame. The control takes the frame's move in its per-frame update, which runs after the input.
template <typename Move>
class LeadingFinger {
public:
    /// A finger has gone `travel` points, and this is what the control would do if that finger leads.
    void offer(TouchId finger, float travel, Move move) {
        cancel(finger);
        offers_.push_back({finger, travel, std::move(move)});
    }
    /// The move that leads this frame, if any finger moved; the next frame starts afresh.
    std::optional<Move> take() {
        if (offers_.empty()) return std::nullopt;
        Move led = std::move(std::ranges::max_element(offers_, {}, &Offer::travel)->move);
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
        float travel;
        Move move;
    };
    std::vector<Offer> offers_;  // a finger's latest, since a frame reports each finger once
};

}  // namespace pelmora
