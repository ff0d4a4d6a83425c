#pragma once

#include <optional>

#include "engine/ui/Pressable.h"

namespace engine {

/// Follows one finger of its own, and swallows it.
class Button : public Pressable {
public:
    /// A press is Ended when the finger lifts on the button while it still takes touches, and Cancelled otherwise.
    enum class Event { Began, Moved, Ended, Cancelled };

    explicit Button(Looks looks);

    void onTouch(std::function<void(Event)> handler) { handler_ = std::move(handler); }
    /// In place of onTouch, for those who care only about Ended.
    void onClick(std::function<void()> handler);
    /// Forgets a finger that is down on it, without a word to the handler.
    void dropFinger();
    /// Whether a finger that presses it while another holds it takes it over, the press of the other being Cancelled.
    /// Otherwise the new finger is refused, as it is by default.
    void setTakenOver(bool takenOver) { takenOver_ = takenOver; }

    void onExit() override;

private:
    void report(Event event);
    void letGo(bool clicked);

    std::function<void(Event)> handler_;
    std::optional<TouchId> finger_;  // the one that holds it
    bool takenOver_ = false;
    Listener listener_;
};

/// A box with a mark that a click turns on and off.
class CheckBox : public Button {
public:
    CheckBox(const Picture& box, Picture mark, bool checked);

    /// Tells nobody.
    void setChecked(bool checked) { checked_ = checked; }
    void onChange(std::function<void(bool checked)> handler) { handler_ = std::move(handler); }

    std::string_view pictureName() const override { return checked_ ? mark_.name() : picture().name(); }

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    Picture mark_;
    bool checked_;
    std::function<void(bool)> handler_;
};

/// A box that groups widgets, so that they are placed, shown and hidden together.
class Layout : public Node {
public:
    explicit Layout(Size size) { setSize(size); }
};

}  // namespace engine
