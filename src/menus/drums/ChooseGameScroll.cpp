/*
 * Turns touches on the drum of games into drags, single steps, held runs and a choice. A finger
 * that travels drags the drum; one that lifts without having moved it either picks the centre
 * entry or steps by an arrow. While an arrow is held, touchBegan() starts a frame count that
 * update() carries on until it pushes the drum with growing speed. update() also reports the
 * centre entry, restores its colour and brakes the roll, and moveCell() spreads a movement over
 * the cells.
 */
#include "menus/drums/ChooseGameScroll.h"

#include <fmt/core.h>

#include <algorithm>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"

namespace pelmora {
namespace {

constexpr int kReach = 9;
constexpr float kCellScale = 0.9f;
constexpr float kLensSwell = 0.35f;
constexpr float kLensReach = 180;
constexpr int kFaintOpacity = 150;
constexpr int kHoldFrames = 14;  // before a held arrow runs the drum
constexpr size_t kNumberedGames = 20;

float snapSpeed() {
    return 20 * layoutUnit();
}

/// The game order names a game by its identifier or, for the first twenty, by its number.
Picture iconOf(int entry) {
    const GameData& data = GameData::getInstance();
    std::string id = data.getGameOrderContent(entry);
    for (size_t number = 0; number < kNumberedGames; ++number) {
        // Numbers count from 0, so "7" stands for the eighth match game.
        if (id == std::to_string(number)) id = data.getMatchGames()[number].ID;
    }
    const auto game = std::ranges::find(data.getCatalogue(), id, &GameInfo::ID);
    return fmt::format("ChooseGame_{}.png", game == data.getCatalogue().end() ? "" : game->SceneName);
}

}  // namespace

ChooseGameScroll::ChooseGameScroll(ChooseGameScrollDelegate* delegate)
    : Drum(646, {.reach = kReach,
                 .entries = kGameCount + 1,
                 .spacing = 1.35f,
                 .wholePoints = true,
                 .snapSpeed = snapSpeed()}),
      delegate_(delegate) {
    for (int entry = 0; entry < kGameCount; ++entry) icons_.push_back(iconOf(entry));
    // A cell's tag indexes this list, so the random entry has to come last, after all the games.
    icons_.emplace_back("ChooseGame_Random.png");

    // After the intro, whose number follows the last entry, the ring has come round to its first.
    const GameData& data = GameData::getInstance();
    const SceneType start = data.random() ? SceneType::Random : data.getLs();
    // The mirror's centre icon starts at 0.9 + 0.35 = 1.25, the size moveCell() gives an icon in
    // the middle of the lens.
    setDatas(static_cast<int>(start), width() / 2, delegate_ ? kCellScale : kCellScale + kLensSwell);
    setListenerEnabled(delegate_ != nullptr);
}

Ref<Node> ChooseGameScroll::createCell() {
    const auto icon = make<ChooseGameCell>();
    icon->setRotation(-59.2f);
    if (delegate_) icon->setOpacity(kFaintOpacity);
    return icon;
}

void ChooseGameScroll::dress(Node& icon) {
    static_cast<ChooseGameCell&>(icon).setPicture(icons_[static_cast<size_t>(icon.tag())]);
    // Clears the grey that dimCenter() may have left on a cell that now shows another entry.
    icon.setColor(kWhite);
}

// Ignores the scale it is given: icons do not shrink away from the centre.
float ChooseGameScroll::scaleBeyond(float /*scale*/) const {
    return kCellScale;
}

bool ChooseGameScroll::touchBegan(const Touch& touch) {
    // The delegate hears even of touches that are refused below.
    if (delegate_) delegate_->cgsTouchBegan(touch);
    const Vec2 point = toLocal(touch.location);
    // At a size scale of 1 the drum takes touches between x = 108 and 578.
    const bool onDrum = point.x > 384 - 276 * sizeScale() && point.x < 384 + 194 * sizeScale();
    if (!onDrum || isStepping()) return false;

    if (isNearCentre(point) && restsOnCentre()) {
        scheduleOnce(&ChooseGameScroll::dimCenter, 0.03f);
        // Otherwise update() would brighten the icon again while the finger still rests on it.
        colourRecovers_ = false;
    }
    if (isOnArrow(point)) {
        if (delegate_) delegate_->triangleIsBeingTouched(point.y > kCentreRow ? BallType::Red : BallType::Blue);
        framesHeld_ = 1;
    }
    grab(point);
    return true;
}

void ChooseGameScroll::touchMoved(const Touch& touch) {
    if (delegate_) delegate_->cgsTouchMoved(touch);
    const Vec2 point = toLocal(touch.location);
    const float dy = point.y - lastPoint().y;
    // Returning here leaves lastPoint() as it was, so small movements add up until they pass the
    // threshold.
    if (std::abs(dy) < 25 * sizeScale()) return;

    // A finger that strays this far from where it landed no longer holds the arrow.
    if (distance(point, startPoint()) > 20 * sizeScale()) {
        if (delegate_) delegate_->trianglesWillBeUntouched();
        framesHeld_ = 0;
    }
    // The speed is capped: with a layout unit of 1, a move of 50 gives 45, and one of 200 gives
    // 108.
    dragTo(point, dy, 0.9f * std::min(std::abs(dy), 120 * layoutUnit()));
}

void ChooseGameScroll::touchEnded(const Touch& touch) {
    release(touch, true);
    if (hasMoved()) return;

    const Vec2 point = toLocal(touch.location);
    if (!Rect::around(centreCell().position(), centreCell().size()).contains(point)) {
        if (isOnArrow(point)) tapStep(point.y > kCentreRow ? Direction::Up : Direction::Down, snapSpeed());
    } else if (delegate_) {
        // Set before the delegate is told, so that it finds the mode up to date.
        GameData::getInstance().mRandomMode = centreEntry() == SceneType::Random;
        delegate_->selectedRow(centreEntry());
    }
}

void ChooseGameScroll::touchCancelled(const Touch& touch) {
    release(touch, false);
}

void ChooseGameScroll::release(const Touch& touch, bool lifted) {
    if (delegate_) {
        lifted ? delegate_->cgsTouchEnded(touch) : delegate_->cgsTouchCancelled(touch);
        delegate_->trianglesWillBeUntouched();
    }
    lifted ? letGo() : putDown();
    framesHeld_ = 0;
    colourRecovers_ = true;
}

/// An arrow's area is measured from the cells on the far side of the centre, and then mirrored.
bool ChooseGameScroll::isOnArrow(Vec2 point) const {
    // The arrows exist only while the drum is at rest.
    if (!restsOnCentre()) return false;
    const bool above = point.y > kCentreRow;
    const float lift = (above ? 290 : -10) * layoutUnit();
    return std::ranges::any_of(std::array{1, 2, 3}, [&](int away) {
        const Node& icon = cell(above ? away : -away);
        const Size area = Size{0.8f * icon.width(), 0.3f * icon.height()} * icon.scale().y;
        const Vec2 corner = icon.position() - icon.size().at(0.4f, 0.5f) + Vec2{0, lift};
        // The mirroring: in a drum 1000 high, a point at 700 is tested at 300.
        return Rect{corner, area}.contains({point.x, height() - point.y});
    });
}

void ChooseGameScroll::update(float seconds) {
    if (delegate_) delegate_->scrolledToIndex(centreEntry());
    runWhileHeld();
    recoverColour();
    const float unit = layoutUnit();
    // The slower the drum, the harder it brakes: with a unit of 1 it is 70 a second at speed 120,
    // 77 at 60, and near 84 just before it stops.
    roll(70 * seconds * (1 + 0.2f * unit * (120 * unit - speed()) / 120));
}

void ChooseGameScroll::runWhileHeld() {
    if (framesHeld_ == 0) {
        holdSpeed_ = 0;
    } else if (framesHeld_ < kHoldFrames) {
        // The count starts at 1, so the fourteenth update is the first to push.
        ++framesHeld_;
    } else {
        const float topSpeed = screenSize().width * 90 / 1024;
        // On a screen 1024 wide the top speed is 90, reached after about 75 frames.
        holdSpeed_ = holdSpeed_ < topSpeed ? holdSpeed_ + 1.2f : topSpeed;
        push(startPoint().y >= kCentreRow ? Direction::Up : Direction::Down, holdSpeed_);
    }
}

void ChooseGameScroll::dimCenter() {
    centreCell().setColor(Color::grey(205));
}

void ChooseGameScroll::recoverColour() {
    const int level = centreCell().color().r;
    // One level a frame: from 205 back to white takes 50 frames.
    if (colourRecovers_ && level < 255) centreCell().setColor(Color::grey(level + 1));
}

/// The first cell moves by eight times dy, and the others by the same share of the way to their next rows.
void ChooseGameScroll::moveCell(float dy) {
    const float centreNext = centreCell().y() + dy;
    // Cells head for the next row only if this move takes the centre cell past its own row;
    // otherwise they are still on their way back to it.
    const int shift = dy > 0 ? -int{centreNext > kCentreRow} : int{centreNext < kCentreRow};
    const auto gap = [&](int place) { return std::abs(row(place + shift).y - cell(place).y()); };

    const float firstGap = gap(-kReach);
    // This also covers a first gap of 0, which could not be divided by.
    const bool noWayLeft = firstGap <= std::abs(dy);  // to take a share of: all then move alike
    for (int place = -kReach; place <= kReach; ++place) {
        Node& icon = cell(place);
        icon.setY(icon.y() + 8 * dy * (noWayLeft ? 1 : gap(place) / firstGap));
        // Falls evenly from 1 at the centre to 0 at a distance of 180: at 90 it is 0.5, which
        // gives a scale of 1.075.
        const float inLens = std::max(0.0f, 1 - std::abs(icon.y() - kCentreRow) / kLensReach);
        if (!delegate_) icon.setScale(kCellScale + kLensSwell * inLens);
    }
}

}  // namespace pelmora
