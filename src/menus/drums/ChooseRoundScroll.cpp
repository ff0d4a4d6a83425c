/*
 * Lets the players choose a number of rounds on a drum and stores it through GameData when roll()
 * returns true. A touch is a tap until it strays too far; a tap on the centre number goes to the
 * delegate, and one on a neighbour brings that number in. settled() allows taps again. moveCell()
 * sets each label's height and scale, and showByScale() derives the opacity from that scale.
 */
#include "menus/drums/ChooseRoundScroll.h"

#include <algorithm>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "Tools/SoundManager.h"
#include "engine/text/Label.h"

namespace pelmora {
namespace {

constexpr int kReach = 3;
constexpr float kSnapSpeed = 10;
constexpr float kBraking = 100;  // speed lost in a second
constexpr Color kPressedInk{26, 102, 166};

int lastStored = 0;  // over all visits to the menu

}  // namespace

ChooseRoundScroll::ChooseRoundScroll(std::vector<int> counts, ChooseRoundScrollDelegate& delegate)
    : Drum(1024, {.reach = kReach,
                  .entries = static_cast<int>(counts.size()),
                  .spacing = 1,
                  .wholePoints = false,
                  .snapSpeed = kSnapSpeed}),
      counts_(std::move(counts)),
      delegate_(delegate) {
    setDatas(0, width() / 2 + 10, 1);
}

Ref<Node> ChooseRoundScroll::createCell() {
    const auto label = make<Label>(font_, "");
    label->setRotation(-90);
    return label;
}

void ChooseRoundScroll::dress(Node& label) {
    static_cast<Label&>(label).setText(std::to_string(countOn(label)));
    label.setColor(kInk);
    // Unseen until update() gives it the opacity that suits its scale.
    label.setOpacity(0);
}

float ChooseRoundScroll::scaleBeyond(float scale) const {
    // Each row has half the scale of the one before, cut to two decimals: 1, 0.5, 0.25, 0.12.
    return std::trunc(scale * 0.5f * 100) / 100;
}

bool ChooseRoundScroll::isOnCentreNumber(Vec2 point) const {
    const Node& label = centreCell();
    // Wider than the label but much lower: with a layout unit of 1, a label of 100 by 150 gives
    // 164 by 50.
    const Size box{label.width() + 64 * layoutUnit(), label.height() - 100 * layoutUnit()};
    return Rect::around(label.position(), box).contains(point);
}

bool ChooseRoundScroll::touchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (!isNearCentre(point) || isStepping()) return false;
    if (isOnCentreNumber(point) && restsOnCentre()) centreCell().setColor(kPressedInk);
    grab(point);
    return true;
}

void ChooseRoundScroll::touchMoved(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (point != lastPoint()) centreCell().setColor(kInk);
    // Coming back does not make it a tap again; only settled() does that.
    if (std::abs(point.y - startPoint().y) > 10 * layoutUnit()) tapAllowed_ = false;
    // A finger on the screen trembles: until it strays that far from where it landed, it is a tap and drags nothing.
    const float dy = tapAllowed_ ? 0 : point.y - lastPoint().y;
    // The speed is capped at about 100 on a screen 1024 wide.
    dragTo(point, dy, std::min(std::abs(dy), 0.0976f * screenSize().width));
}

void ChooseRoundScroll::touchEnded(const Touch& touch) {
    letGo();
    centreCell().setColor(kInk);
    const Vec2 point = toLocal(touch.location);
    if (isOnCentreNumber(point)) {
        if (tapAllowed_) delegate_.selectedNumber(countOn(centreCell()));
    } else if (!hasMoved()) {
        // A number above the centre has to come down to reach it. The direction's value also
        // serves as the neighbour's place, so the two numberings must agree.
        const Direction direction = point.y > centreCell().y() ? Direction::Down : Direction::Up;
        const Node& next = cell(static_cast<int>(direction));
        if (Rect::around(next.position(), next.size() * next.scale().y).contains(point))
            tapStep(direction, 2 * kSnapSpeed);
    }
}

void ChooseRoundScroll::touchCancelled(const Touch& /*touch*/) {
    putDown();
    centreCell().setColor(kInk);
}

void ChooseRoundScroll::settled() {
    tapAllowed_ = true;
    centreCell().setColor(kInk);
}

void ChooseRoundScroll::update(float seconds) {
    // Once the drum is no longer shown, the labels lose 255 of opacity over kChangeOverSeconds.
    shown_ ? showByScale() : fadeCells(-255 * seconds / kChangeOverSeconds);
    if (roll(kBraking * seconds)) store();
}

/// Full at the centre, half beside it, and gone a little further out.
void ChooseRoundScroll::showByScale() {
    for (Node* label : children()) {
        const float scale = label->scale().y;
        // A scale of 0.5 gives an opacity of 127, 0.43 about 54, and 0.37 or less gives 0.
        const float presence = scale > 0.49f ? 1 : std::max(scale - 0.37f, 0.0f) / 0.12f;
        label->setOpacity(static_cast<int>(255 * scale * presence));
    }
}

void ChooseRoundScroll::store() const {
    const int rounds = countOn(centreCell());
    GameData::getInstance().setRound(rounds);
    const int before = std::exchange(lastStored, rounds);
    // Silent for the first number stored in the process, when the earlier one is still 0, and when
    // the drum comes back to the same number.
    if (before != rounds && before != 0) playEffect("fx1.mp3");
}

/// The first label moves by dy, and all go the same share of the way to their next rows and scales.
void ChooseRoundScroll::moveCell(float dy) {
    const float centreNext = centreCell().y() + dy;
    // A centre label that lands exactly on its row counts as arrived, so the labels already head
    // for the next one.
    const int shift = dy > 0 ? -int{centreNext >= kCentreRow} : int{centreNext <= kCentreRow};
    // With a gap of 50 and a dy of 10 the share is 0.2: a label 30 from its row moves 6, and a
    // scale of 0.5 bound for 1 becomes 0.6. The floor of 2 avoids dividing by a gap close to 0.
    const float share = std::abs(dy) / std::max(std::abs(row(shift - kReach).y - cell(-kReach).y()), 2.0f);
    for (int place = -kReach; place <= kReach; ++place) {
        Node& label = cell(place);
        const auto [y, scale] = row(place + shift);
        label.setY(label.y() + (y - label.y()) * share);
        // A share above 1 would overshoot, so the scale is held between 0 and 1.
        label.setScale(std::clamp(label.scale().y + (scale - label.scale().y) * share, 0.0f, 1.0f));
    }
}

}  // namespace pelmora
