/*
 * Rolls a column of reused cells over a ring of entries. A subclass lays the cells out once with
 * setDatas, turns touches into grab, dragTo and letGo, and moves the drum on with roll. That
 * either coasts or snaps a cell to the centre row, where land puts every cell exactly on the rows
 * noted by addPos and restores the state of rest. A cell that leaves one end is given the next
 * entry at the other.
 */
#include "menus/drums/Drum.h"

#include <algorithm>

#include "Tools/MokliHelper.h"
#include "engine/render/Renderer.h"

namespace pelmora {

Drum::Drum(float width, const Tuning& tuning) : Layer({width, 2 * kCentreRow}), tuning_(tuning) {
    setPosition(screenCentre() - size().centre());
    // A second finger is refused while following_ is set. The flag is cleared before the handler
    // runs, so a handler that switches the listener off does not let go a second time.
    listener_ = listen({
        .began = [this](const Touch& touch) { return !following_ && (following_ = touchBegan(touch)); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended =
            [this](const Touch& touch) {
                following_ = false;
                touchEnded(touch);
            },
        .cancelled =
            [this](const Touch& touch) {
                following_ = false;
                touchCancelled(touch);
            },
    });
    listener_->setEnabled(false);
    scheduleUpdate();
}

void Drum::setListenerEnabled(bool enabled) {
    listener_->setEnabled(enabled);
    if (!enabled && std::exchange(following_, false)) letGo();
}

void Drum::fadeCells(float change) {
    for (Node* each : cells_) each->setOpacity(static_cast<int>(static_cast<float>(each->opacity()) + change));
}

void Drum::visit(Renderer& renderer, const Pose& parent) const {
    const Renderer::Scope scope(renderer);
    renderer.scissor({position(), size()});
    Layer::visit(renderer, parent);
}

// Must run once only, and not from Drum's own constructor: it appends to lists that are never
// cleared and calls pure virtual methods. Adding the ring's length keeps an entry from going
// negative: with 5 entries and entry 0 at the centre, place -2 gives (0 - 2 + 5) % 5 = 3.
void Drum::setDatas(int centreEntry, float x, float centreScale) {
    for (int place = -tuning_.reach; place <= tuning_.reach; ++place) {
        const int entry = (centreEntry + place + tuning_.entries) % tuning_.entries;
        dress(*cells_.emplace_back(add(createCell(), {.at = Vec2{x, kCentreRow}, .scale = centreScale, .tag = entry})));
    }
    for (const int outward : {-1, 1}) {
        for (int place = outward; std::abs(place) <= tuning_.reach; place += outward) {
            const auto [y, scale] = rowBeyond(cell(place - outward), outward);
            cell(place).setY(tuning_.wholePoints ? std::trunc(y) : y);
            cell(place).setScale(scale);
        }
    }
    addPos();
    correctZ();
}

Drum::Row Drum::rowBeyond(const Node& neighbour, int outward) const {
    const float scale = scaleBeyond(neighbour.scale().y);
    return {neighbour.y() - static_cast<float>(outward) * scale * neighbour.height() * tuning_.spacing, scale};
}

void Drum::addPos() {
    const auto pastTheEnd = [this](const Node& end, float up) {
        const float scale = end.scale().y;
        return Row{std::trunc(end.y() + up * scale * end.height() * tuning_.spacing), scaleBeyond(scale)};
    };
    rows_.push_back(pastTheEnd(*cells_.front(), 1));
    for (const Node* each : cells_) rows_.push_back({each->y(), each->scale().y});
    rows_.push_back(pastTheEnd(*cells_.back(), -1));
}

void Drum::correctZ() {
    for (int place = -tuning_.reach; place <= tuning_.reach; ++place) cell(place).setZ(tuning_.reach - std::abs(place));
}

bool Drum::isNearCentre(Vec2 point) const {
    return distance(point, size().centre()) <= 170 * layoutUnit();
}

void Drum::grab(Vec2 point) {
    startPoint_ = lastPoint_ = point;
    target_.reset();
    speed_ = 0;
    direction_ = Direction::None;
    settled_ = sameDirection_ = true;
}

void Drum::dragTo(Vec2 point, float dy, float speed) {
    lastPoint_ = point;
    if (dy == 0) {
        speed_ = 0;
        direction_ = Direction::None;
        return;
    }
    push(dy > 0 ? Direction::Up : Direction::Down, speed);
    // False once the finger heads back: begun at 300 and now at 340, a move of -5 compares false
    // with true.
    sameDirection_ = (dy > 0) == (point.y > startPoint_.y);
}

void Drum::push(Direction direction, float speed) {
    direction_ = direction;
    speed_ = speed;
    moved_ = true;
}

void Drum::putDown() {
    speed_ = 0;
    direction_ = Direction::None;
    // Without this, chooseTarget could return to the centre cell even when a neighbour is nearer.
    sameDirection_ = true;
    letGo();
}

void Drum::tapStep(Direction direction, float speed) {
    push(direction, speed);
    tapStep_ = true;
}

bool Drum::roll(float braking) {
    if (speed_ < 0) {
        speed_ = 0;
        direction_ = Direction::None;
        return true;
    }
    // Once a target is chosen, the snap runs to its end. After letGo, coasting lasts only while
    // the speed is above snapSpeed; before it, the drum may coast down to a standstill.
    const bool coasts = !target_ && (settled_ || speed_ > tuning_.snapSpeed);
    coasts ? coast(braking) : snap();
    return coasts;
}

void Drum::coast(float braking) {
    speed_ -= braking;
    const float dy = static_cast<float>(direction_) * std::abs(speed_) / 10;
    if (dy == 0) return;
    checkCellPos(std::abs(dy));
    moveCell(dy);
}

void Drum::snap() {
    if (!target_) target_ = chooseTarget();
    const float remaining = kCentreRow - cell(*target_).y();
    if (std::abs(remaining) <= tuning_.snapSpeed) return land();
    moveCell(std::copysign(tuning_.snapSpeed, remaining) / 10);
}

// The result is the place of the cell to bring in: Up is 1, the cell below the centre. With no
// direction, a centre cell that lies more than half its height above the row also yields Up.
int Drum::chooseTarget() {
    if (const float offset = centreCell().y() - kCentreRow;
        direction_ == Direction::None && std::abs(offset) > centreCell().height() / 2) {
        direction_ = offset > 0 ? Direction::Up : Direction::Down;
    }
    // A finger that turned back has changed its mind, and the cell that it began on returns.
    return sameDirection_ ? static_cast<int>(direction_) : 0;
}

void Drum::land() {
    // The turn comes first, so that the target is at place 0 when the rows are handed out.
    if (target_ != 0) createLine(static_cast<Direction>(*target_));
    for (int place = -tuning_.reach; place <= tuning_.reach; ++place) {
        cell(place).setY(row(place).y);
        cell(place).setScale(row(place).scale);
    }
    grab(lastPoint_);
    moved_ = tapStep_ = false;
    settled();
}

void Drum::checkCellPos(float margin) {
    const int end = tuning_.reach;
    const bool endIsBare = direction_ == Direction::Up ? cell(end).y() + margin >= row(end - 1).y
                                                       : cell(-end).y() - margin <= row(1 - end).y;
    if (endIsBare) createLine(direction_);
}

/// The cell that has run off one end comes back at the other, as the next entry of the ring.
void Drum::createLine(Direction direction) {
    const int outward = static_cast<int>(direction);
    std::rotate(cells_.begin(), direction == Direction::Up ? cells_.begin() + 1 : cells_.end() - 1, cells_.end());
    Node& fresh = cell(outward * tuning_.reach);
    const Node& neighbour = cell(outward * (tuning_.reach - 1));
    // The neighbour may be between two rows, so the position follows from where it is now and not
    // from rows_.
    const auto [y, scale] = rowBeyond(neighbour, outward);
    fresh.setY(y);
    fresh.setScale(scale);
    // The tag wraps both ways: with 5 entries, a neighbour of 4 going Up gives 0, and one of 0
    // going Down gives 4.
    fresh.setTag((neighbour.tag() + outward + tuning_.entries) % tuning_.entries);
    dress(fresh);
    correctZ();
}

}  // namespace pelmora
