/*
 * Passes touches from each half to its machine, and creates, starts and discards the two areas for
 * each round. Moves are only offered to the leading-finger record as they arrive; the machine
 * feels one when its update calls `followFingers`.
 */
#include "games/common/DragDuel.h"

#include <cmath>

namespace pelmora {

void DragDuelArea::addTouchListener() {
    // Only the start of a touch is tested against the half, so a finger may cross the middle
    // later.
    touches_ = listen({
        .began = [this](const Touch& touch) { return seenBy(side_, touch.location).y < screenCentre().y; },
        .moved =
            [this](const Touch& touch) {
                const float pushed = push(touch);
                // The push is offered by its size, so strokes either way compete equally, and its
                // signed value goes along for `dragged`.
                leader_.offer(touch.id, std::abs(pushed), touch.delta().length(), pushed);
            },
        .ended = [this](const Touch& touch) { leader_.lift(touch.id); },
        .cancelled =
            [this](const Touch& touch) {
                if (leader_.cancel(touch.id)) cancelled();
            },
    });
}

void DragDuelArea::removeTouchListner() {
    touches_.reset();
    // Forgets pushes not yet taken, so that none reaches the machine after the touches have ended.
    leader_.clear();
}

void DragDuelArea::followFingers() {
    if (const auto pushed = leader_.take()) dragged(*pushed);
}

void DragDuelLayer::setTouchDelegate() {
    for (const auto& area : areas_) area->addTouchListener();
}

void DragDuelLayer::removeTouchDelegate() {
    for (const auto& area : areas_) area->removeTouchListner();
}

void DragDuelLayer::startGame() {
    for (const auto& area : areas_) area->startGame();
}

void DragDuelLayer::deleteLastGame() {
    for (auto& area : areas_) discard(area);
}

void DragDuelLayer::refreshNewGame() {
    for (const BallType side : kSides) areas_[side] = add(createArea(side), {.rotation = facing(side)});
}

}  // namespace pelmora
