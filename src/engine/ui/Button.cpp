/*
 * Turns the touches of one finger into Began, Moved, Ended and Cancelled events, and builds the
 * check box on top of that. The finger held in finger_ decides which touches count: later ones are
 * compared with it, and those of any other finger are ignored.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button(Looks looks) : Pressable(std::move(looks)) {
    listener_ = listen({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!takesTouches() || !covers(touch.location)) return false;
                if (finger_) {
                    if (!takenOver_) return false;
                    // The old press is Cancelled before the new one is Began, so the handler sees
                    // them in order.
                    letGo(false);
                }
                finger_ = touch.id;
                setPressed(true);
                report(Event::Began);
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                if (touch.id != finger_) return;  // one that another finger took it from
                // Sliding off shows the button released but keeps the finger, so sliding back
                // presses it again.
                setPressed(takesTouches() && covers(touch.location));
                report(Event::Moved);
            },
        .ended =
            [this](const Touch& touch) {
                if (touch.id == finger_) letGo(takesTouches() && covers(touch.location));
            },
        .cancelled =
            [this](const Touch& touch) {
                if (touch.id == finger_) letGo(false);
            },
    });
}

void Button::onClick(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Event event) {
        if (event == Event::Ended) handler();
    });
}

void Button::dropFinger() {
    listener_->setEnabled(false);
    listener_->setEnabled(true);
    // With no finger held, a late end or cancel of the old touch matches nothing and reports
    // nothing.
    finger_.reset();
    setPressed(false);
}

void Button::onExit() {
    dropFinger();
    Pressable::onExit();
}

void Button::report(Event event) {
    if (const auto handler = handler_) handler(event);  // a copy, as it may replace itself
}

void Button::letGo(bool clicked) {
    // State is cleared before the report, so the handler finds the button already free.
    finger_.reset();
    setPressed(false);
    report(clicked ? Event::Ended : Event::Cancelled);
}

CheckBox::CheckBox(const Picture& box, Picture mark, bool checked)
    : Button({box}), mark_(std::move(mark)), checked_(checked) {
    // Takes the button's single touch handler, so a later onTouch or onClick on a check box would
    // stop it from toggling.
    onClick([this] {
        // Flipped first, so the handler gets the new state.
        checked_ = !checked_;
        if (handler_) handler_(checked_);
    });
}

void CheckBox::draw(Renderer& renderer, const Pose& pose) const {
    Button::draw(renderer, pose);
    if (checked_) Button::draw(renderer, pose, mark_, Rect::around(size().centre(), mark_.size()));
}

}  // namespace engine
