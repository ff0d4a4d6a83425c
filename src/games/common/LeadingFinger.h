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
/// per-frame update, which runs after the input. A control that runs on by itself is told of lifts too, so that it can
/// ask of a finger that the screen cancels whether that finger drives it.
template <typename Move>
class LeadingFinger {
public:
    /// A finger has gone `travel` points: `effect` is how much that would do to the control as it stands, in the
    /// control's own measure (points along a rail, degrees of turn), and `move` what the control does if it leads. A
    /// move that would do nothing offers nothing, however far the finger went.
    void offer(TouchId finger, float effect, float travel, Move move) {
        withdraw(finger);
        if (effect > 0) offers_.push_back({finger, {effect, travel}, std::move(move)});
    }
    /// The move that leads this frame, if any finger's move does something; the next frame starts afresh.
    std::optional<Move> take() {
        if (offers_.empty()) return std::nullopt;
        Offer& led = *std::ranges::max_element(offers_, {}, &Offer::lead);
        driver_ = led.held ? std::optional{led.finger} : std::nullopt;
        Move move = std::move(led.move);
        offers_.clear();
        return move;
    }
    /// A finger has lifted. It still makes the move it made in this frame, but drives the control no longer.
    void lift(TouchId finger) {
        for (Offer& offer : offers_) {
            if (offer.finger == finger) offer.held = false;
        }
        if (driver_ == finger) driver_.reset();
    }
    /// A cancelled finger does nothing, not even the move it made in this frame. True when it drove the control: its
    /// move was the last that the control followed, and it had not lifted since.
    bool cancel(TouchId finger) {
        withdraw(finger);
        if (driver_ != finger) return false;
        driver_.reset();
        return true;
    }
    void clear() {
        offers_.clear();
        driver_.reset();
    }

private:
    struct Offer {
        TouchId finger;
        /// The effect, and then the travel: a finger that trembles across a stroke can turn a dial as far as the
        /// stroke does in a frame, but never goes as far.
        std::pair<float, float> lead;
        Move move;
        bool held = true;  ///< the finger is still down after making the move
    };

    void withdraw(TouchId finger) {
        std::erase_if(offers_, [finger](const Offer& offer) { return offer.finger == finger; });
    }

    std::vector<Offer> offers_;  // a finger's latest, since a frame reports each finger once
    std::optional<TouchId> driver_;
};

}  // namespace pelmora
