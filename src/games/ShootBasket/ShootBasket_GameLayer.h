#pragma once

#include "games/ShootBasket/ShootBasket_AreaLayer.h"

namespace pelmora {

/// Who lobs more moklis into their flask in twenty seconds? Seven win at once.
class ShootBasket_GameLayer final : public GameBaseLayer, public ShootBasketAreaLayerDelegate {
public:
    ShootBasket_GameLayer() : GameBaseLayer(FallType::Horizontal) {}

    bool init() override;

private:
    void removeTouchDelegate() override;
    void startGame() override;
    void quitGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void gameOver() override;

    void setGameScore();

    SpriteSheets sheets_{"ShootBasketImages.plist", "UIImages.plist", "MokliImages.plist"};
    PerSide<Ref<ShootBasket_AreaLayer>> areas_;
};

}  // namespace pelmora
