#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/ui/Pressable.h"

namespace engine {

/// A choice in a Menu, which does the listening for it.
class MenuItem : public Pressable {
public:
    MenuItem(Looks looks, std::function<void()> chosen) : Pressable(std::move(looks)), chosen_(std::move(chosen)) {}

    /// A disabled item also looks it.
    void setEnabled(bool enabled) override;
    virtual void activate();

private:
    std::function<void()> chosen_;
};

/// An item that goes on to its next state each time it is chosen, and then calls back.
class MenuToggle : public MenuItem {
public:
    MenuToggle(std::vector<Looks> states, std::function<void()> chosen);

    void activate() override;

private:
    std::vector<Looks> states_;
    size_t state_ = 0;
};

/// Follows one finger at a time over the items among its children, and activates the one on which it lifts.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return listener_->isEnabled(); }
    /// Switching it off lets go of the finger that it follows.
    void setEnabled(bool enabled);
    /// Whether a finger that lands on an item while another is followed takes the menu over, the other's press coming
    /// to nothing. Otherwise the new finger is refused, as it is by default.
    void setTakenOver(bool takenOver) { takenOver_ = takenOver; }

    void onExit() override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);
    void stopFollowing();

    std::optional<TouchId> finger_;  // the one that it follows
    bool takenOver_ = false;
    Ref<MenuItem> selected_;
    Listener listener_;
};

}  // namespace engine
