#pragma once

#include "engine/core/Notifications.h"
#include "menus/ChooseGameView.h"
#include "menus/ads/PromotionAdsLayer.h"
#include "shell/BaseLayer.h"

namespace pelmora {

/// The game-selection menu: its view, its music, the version, and the promotions that the host may ask for.
class ChooseGameLayer final : public ChooseGameViewDelegate, public BaseLayer {
public:
    ChooseGameLayer();

    /// Does the slowest part of building the menu ahead, for a screen that has a moment in which nothing moves: it
    /// starts the machine's fonts, and loads the sheets into a holder that is to last until the menu is built.
    static void warmUp(std::optional<SpriteSheets>& holder);

    void onEnter() override;
    void update(float seconds) override;

private:
    void chooseGame(SceneType game) override;
    void addVersionLabel();
    void registerNotificationsListener();
    void openAds(const std::string& url);

    std::optional<SpriteSheets> sheets_;
    Ref<PromotionAdsLayer> promotion_;  // only where the host allows advertising
    std::vector<Observer> observers_;
};

}  // namespace pelmora
