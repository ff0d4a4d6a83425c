/*
 * Keeps one row of buttons and badges in step with the number that is due next. A button's
 * brightness records whether its mokli is still to be tapped, while being enabled may also lapse
 * for the length of another's press. An opacity of 0 means that the set is gone, which the game
 * layer reads through isGone. A press passes through selectedMokli to the callback, which comes
 * back to take.
 */
#include "games/Order/OrderSet.h"

#include "games/common/Effects.h"

namespace pelmora {
namespace {

void setLive(Button& button, bool live) {
    button.setEnabled(live);
    button.setBright(live);
}

}  // namespace

void OrderSet::create(Node& layer, BallType side, std::function<void(size_t)> tapped) {
    side_ = side;
    tapped_ = std::move(tapped);
    Looks looks = buttonLooks(fmt::format("Mokli_{}", indexOf(side)));
    looks.disabled = looks.pressed;
    // From the centre to the corner as the player sees it: for a picture of 100 by 100 that is
    // (50, -50) for Red and (-50, 50) for Blue, whose row is turned round.
    const Vec2 toCorner = looks.normal.size().at(0.5f, -0.5f) * (isRed(side) ? 1 : -1);
    for (size_t i = 0; i < kSize; ++i) {
        auto& [button, badge] = pieces_[i];
        // Buttons get 20 to 23 or 40 to 43 and badges ten more, so no two tags are alike.
        const int tag = (isRed(side) ? 20 : 40) + static_cast<int>(i);
        button = layer.add(make<Button>(looks), {.at = home(i), .rotation = facing(side), .tag = tag});
        button->onTouch([this, i](Button::Event event) { selectedMokli(i, event); });
        badge = layer.add(make<Badge>(1, side), {.at = home(i) + toCorner, .rotation = facing(side), .tag = tag + 10});
    }
}

Vec2 OrderSet::home(size_t index) const {
    // Before scaling, the four stand at -240, -80, 80 and 240 from the middle. It reads side_,
    // which create therefore sets first.
    return screenCentre() + Vec2{160 * static_cast<float>(index) - 240, isRed(side_) ? -313.5f : 313.5f} * sizeScale();
}

void OrderSet::reset() {
    for (const auto& [button, badge] : pieces_) {
        button->dropFinger();
        button->stopActions();
        button->setScale(1);
        badge->stopActions();
        // Starts the badges unseen, for deal to fade in.
        badge->setOpacity(0);
    }
    appear();
    showBadges(true);
}

void OrderSet::deal(const Numbers& numbers, bool fadesIn) {
    next_ = 1;
    for (size_t i = 0; i < kSize; ++i) {
        pieces_[i].badge->setNumber(numbers[i]);
        if (fadesIn) pieces_[i].badge->run(fadeIn(kFadeSeconds));
    }
}

void OrderSet::showBadges(bool visible) {
    for (const Piece& piece : pieces_) piece.badge->setVisible(visible);
}

/// While one mokli is pressed, the other three take no touch. However the press ends, they take touches again; only a
/// finger that lifts on its mokli is judged.
void OrderSet::selectedMokli(size_t index, Button::Event event) {
    // A move would otherwise count as the end of the press and free the other three too early.
    if (event == Button::Event::Moved) return;
    const bool pressed = event == Button::Event::Began;
    for (size_t other = 0; other < kSize; ++other) {
        Button& button = *pieces_[other].button;
        // Those already ticked off are not bright and so stay disabled.
        if (other != index) button.setEnabled(!pressed && button.isBright());
    }
    // Comes last because the tap may complete the set and send it flying, bright again; the loop
    // above would then enable the others in mid-flight.
    if (event == Button::Event::Ended) tapped_(index);
}

bool OrderSet::take(size_t index) {
    // A wrong mokli changes nothing here. The fourth right one brings next_ to 5, which isComplete
    // looks for.
    if (pieces_[index].badge->number() != next_) return false;
    ++next_;
    setLive(*pieces_[index].button, false);
    return true;
}

void OrderSet::wobble(size_t index) {
    pieces_[index].button->run(squash());
}

void OrderSet::addParticleEffect() const {
    for (const Piece& piece : pieces_) {
        piece.button->parent()->add(
            burst(side_), {.at = piece.button->position(), .rotation = facing(side_), .scale = 2 * sizeScale()});
    }
}

void OrderSet::vanish() {
    // isGone turns true only when this fade has run its course.
    for (const Piece& piece : pieces_) piece.button->run(fadeOut(kFadeSeconds));
    addParticleEffect();
}

void OrderSet::fly() {
    for (const Piece& piece : pieces_) {
        // Mirrors the height: on a screen 1024 high, 198.5 becomes 825.5, the rival's row.
        const Vec2 across{piece.button->x(), screenSize().height - piece.button->y()};
        // Only the look comes back; the buttons stay disabled on the way.
        piece.button->setBright(true);
        // 1620 degrees are four and a half turns, so they arrive facing the rival.
        piece.button->run(together(moveTo(kFlightSeconds, across), rotateBy(kFlightSeconds, 1620)));
    }
}

void OrderSet::land() {
    for (size_t i = 0; i < kSize; ++i) {
        Button& button = *pieces_[i].button;
        button.setOpacity(0);
        button.setPosition(home(i));
        button.setRotation(facing(side_));
    }
}

void OrderSet::appear() {
    for (const Piece& piece : pieces_) {
        setLive(*piece.button, true);
        piece.button->setOpacity(255);
    }
}

void OrderSet::switchOff() {
    for (const Piece& piece : pieces_) setLive(*piece.button, false);
}

}  // namespace pelmora
