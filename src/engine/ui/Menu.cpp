/*
 * Lets a finger slide over the items of a menu and activates the one under it when it lifts. The
 * menu listens for all its items: finger_ is the touch it follows and selected_ the item shown as
 * pressed. These are set when a touch lands on an item and cleared together by stopFollowing.
 */
#include "engine/ui/Menu.h"

namespace engine {

void MenuItem::setEnabled(bool enabled) {
    Pressable::setEnabled(enabled);
    setBright(enabled);
}

void MenuItem::activate() {
    if (chosen_) chosen_();
}

// The base copies the first look before states_ takes the vector. An empty list throws from at().
MenuToggle::MenuToggle(std::vector<Looks> states, std::function<void()> chosen)
    : MenuItem(states.at(0), std::move(chosen)), states_(std::move(states)) {}

void MenuToggle::activate() {
    // Wraps round: with 3 states, 2 goes to 0. The new look is shown before the callback runs.
    state_ = (state_ + 1) % states_.size();
    setLooks(states_[state_]);
    MenuItem::activate();
}

Menu::Menu() : Layer(screenSize()) {
    setCascadesOpacity(true);
    listener_ = listen({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                MenuItem* item = itemAt(touch.location);
                if (!item || (finger_ && !takenOver_)) return false;
                select(item);
                finger_ = touch.id;
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                if (touch.id == finger_) select(itemAt(touch.location));
            },
        .ended =
            [this](const Touch& touch) {
                if (touch.id != finger_) return;  // one that another finger took the menu from
                // Holds the item, as stopFollowing clears selected_. The menu is then free again
                // before the callback runs.
                const Ref<MenuItem> item = selected_;
                stopFollowing();
                // The item may have left the menu or stopped taking touches since it was selected.
                if (item && item->parent() == this && item->takesTouches()) item->activate();
            },
        .cancelled =
            [this](const Touch& touch) {
                if (touch.id == finger_) stopFollowing();
            },
    });
}

void Menu::setEnabled(bool enabled) {
    listener_->setEnabled(enabled);
    if (!enabled) stopFollowing();
}

void Menu::onExit() {
    stopFollowing();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // Where items overlap, the first in child order wins.
        if (item && item->takesTouches() && item->covers(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setPressed(false);
    selected_ = item;
    if (selected_) selected_->setPressed(true);
}

void Menu::stopFollowing() {
    finger_.reset();
    select(nullptr);
}

}  // namespace engine
