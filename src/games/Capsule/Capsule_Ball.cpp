/*
 * Keeps one hidden capsule sprite for each row and shows it once that row has docked, so
 * visibility is itself the record of a filled slot.
 */
#include "games/Capsule/Capsule_Ball.h"

namespace pelmora {

Capsule_Ball::Capsule_Ball(BallType colour)
    : Sprite(fmt::format("character_{}.png", lowerNameOf(colour))), colour_(colour) {
    for (const BallType row : {BallType::Blue, BallType::Red}) {
        slots_[row] =
            add(sprite(capsulePicture(colour)),
                {.at = size().centre(), .anchor = kBottomMiddle, .rotation = facing(rivalOf(row)), .visible = false});
    }
}

bool Capsule_Ball::offer(const Capsule& capsule) {
    // Updated even when the slot turns out to be taken. On a blue ball, blue then blue from the
    // other row scores, but a red tap in between, though refused, clears the pair and the second
    // blue earns nothing.
    const bool wasPaired = std::exchange(paired_, capsule.colour() == colour_);
    if (isFilled(capsule.row())) return false;
    slots_[capsule.row()]->setPicture(capsule.picture());
    slots_[capsule.row()]->setVisible(true);
    return wasPaired && paired_;
}

}  // namespace pelmora
