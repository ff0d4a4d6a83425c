/*
 * Runs one player's rack of ten tubes and the two moklis on it. A level first sets the tube
 * heights; createBall then stands the moklis up, and a second later the tubes start to move.
 * Button presses move the player's own mokli and tell the delegate, which moves the ghost in the
 * other rack. The tubes report back one by one, and the last report passes the result on.
 */
#include "games/Space/Space_AreaLayer.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr int kColumns = SpaceLevel::kColumns;
constexpr float kRearrangeSeconds = 0.4f;

// In layout units.
constexpr float kTubeSpacing = 64;
constexpr float kLowestMouth = 352;
constexpr float kSafeDrop = 32;

}  // namespace

Space_AreaLayer::Space_AreaLayer(BallType side, SpaceAreaLayerDelegate& delegate) : side_(side), delegate_(delegate) {
    const Picture shelf = "Space_Shelf.png";
    add(sprite(shelf), {.at = Vec2{screenCentre().x - 1, shelf.height() / 2}, .z = 1});
    buttons_ = {add(make<Space_Button>(side, -1, screenAt(0.2f, 0.08f), *this), {.z = 2}),
                add(make<Space_Button>(side, +1, screenAt(0.8f, 0.08f), *this), {.z = 2})};
    disableButtons();
    createTubes(shelf.width());
}

void Space_AreaLayer::setButtonsEnabled(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

void Space_AreaLayer::createTubes(float shelfWidth) {
    // Half of what the row, taken as the shelf plus 16 units, has beyond the screen; taking it off
    // each x centres the row.
    const float rowOffset = (shelfWidth + 16 * layoutUnit() - screenSize().width) / 2;
    for (int place = 1; place <= kColumns; ++place) {
        // Blue's rack is turned round, so its first place is column 9 and its last column 0.
        const int column = isRed(side_) ? place - 1 : kColumns - place;
        const auto tube = add(make<Space_Tube>(column, *this), {.tag = 100 * numberOf(side_) + column});
        tube->setX(static_cast<float>(place) * kTubeSpacing * layoutUnit() - rowOffset + tube->width() / 2);
        tubes_[static_cast<size_t>(column)] = tube;
    }
}

float Space_AreaLayer::tubeHeight(const SpaceLevel& level, int column, bool safe) const {
    const auto shift = static_cast<float>(level.peaks[static_cast<size_t>(column)] + level.baseOffset);
    // The two racks complement each other: with a space of 200 and a shift of 60, red gets 60 and
    // blue 140. In a safe column both then sink by 32 layout units, which leaves a gap of 64.
    float height = isRed(side_) ? shift : std::trunc(spaceBetweenTubes() - shift);
    if (safe) height = std::trunc(height - kSafeDrop * layoutUnit());
    return std::trunc(height + kLowestMouth * layoutUnit());
}

void Space_AreaLayer::refreshNewGame(const SpaceLevel& level) {
    const bool firstBuild = !own_;
    for (const auto& tube : tubes_) {
        const bool safe = std::ranges::count(level.safeColumns, tube->column()) > 0;
        const float height = tubeHeight(level, tube->column(), safe);
        tube->setLevel(height, safe);
        if (firstBuild) {
            tube->setY(height);
        } else {
            tube->run(moveTo(kRearrangeSeconds, {tube->x(), height}));
        }
    }
    if (firstBuild) return;
    // The tubes may rise while they are rearranged, and an armed mokli would be squashed by that.
    own_->disarm();
    // Enabled buttons mean that a round is under way. Otherwise the tubes only take their places
    // and wait for startGame to call createBall.
    if (buttons_.back()->isEnabled()) run(sequence(delay(kRearrangeSeconds + 0.1f), [this] { createBall(); }));
}

void Space_AreaLayer::shakeTubes(bool up) {
    for (const auto& tube : tubes_) tube->setShakesUp(up);
}

void Space_AreaLayer::createBall() {
    canMove_ = true;
    if (!own_) {
        own_ = createBall(side_);
        ghost_ = createBall(rivalOf(side_));
    }
    own_->reset();
    ghost_->reset();
    run(sequence(delay(1), [this] { startGame(); }));
}

Ref<Space_Ball> Space_AreaLayer::createBall(BallType colour) {
    auto ball = add(make<Space_Ball>(colour, colour != side_, *this));
    ball->setPos(tubeAt(delegate_.columnOf(colour)));
    return ball;
}

void Space_AreaLayer::startGame() {
    // Both racks start together, so only red's plays the sound.
    if (isRed(side_)) playEffect("fx25.mp3");
    for (const auto& tube : tubes_) tube->beginFallDown();
}

void Space_AreaLayer::buttonPressed(Space_Button& button) {
    playButtonEffect();
    // This also guards own_, which is null until createBall first allows moves.
    if (!canMove_) return;
    const int step = isRed(side_) ? button.step() : -button.step();
    int target = own_->column() + step;
    // The rival's column is jumped over: from 3 with the ghost on 4, a step right leads to 5. If
    // the jump would leave the rack, the mokli stays where it is.
    if (target == ghost_->column()) target += step;
    if (target < 0 || target >= kColumns) return;
    own_->setPos(tubeAt(target));
    delegate_.buttonWasPressedBy(side_, target);
}

bool Space_AreaLayer::isLastToReport() {
    // The tenth report brings the count back to 0. Both kinds of report share it, so all ten of
    // one kind must be in before the other begins.
    reports_ = (reports_ + 1) % kColumns;
    return reports_ == 0;
}

void Space_AreaLayer::willBeginShake() {
    if (isLastToReport()) playEffect(own_->isSquashed() ? "fx20.mp3" : "fx26.mp3");
}

void Space_AreaLayer::moveFinished() {
    if (isLastToReport()) delegate_.setScore(side_, own_->isSquashed());
}

void Space_AreaLayer::deleteLastGame() {
    reports_ = 0;
    // Drops a start that is still waiting in a delay, so this must come before the next level is
    // arranged.
    stopActions();
    if (own_->isSquashed()) own_->setOpacity(0);
}

}  // namespace pelmora
