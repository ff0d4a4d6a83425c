#pragma once

#include "Tools/MissionManager.h"
#include "engine/core/Notifications.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

namespace pelmora {

/// A menu item that is grey while it is disabled.
class MissionMenuItemSprite final : public MenuItem {
public:
    using MenuItem::MenuItem;

    void setEnabled(bool enabled) override;
};

/// The page with the players' coins, the current missions and their rewards, and a video to watch for more coins.
/// The board does not show it at present.
class MissionsPage final : public Layout {
public:
    explicit MissionsPage(Size size);

private:
    void buildRows();
    void addDescription(int row, std::string_view text);
    Ref<MenuItem> addButton(int row, std::string_view text, bool enabled, std::function<void()> chosen);
    Vec2 inRow(int row, float across) const;

    void claim(const std::string& missionId);
    void watchVideo();
    void showMessage(std::string_view text);
    void onReEnableBonusAds();
    void onCoinSumUpdated();

    Ref<Label> coins_;
    Ref<Menu> rows_;
    Ref<MenuItem> videoButton_;
    Observer videoReady_;
    Observer coinsChanged_;
};

}  // namespace pelmora
