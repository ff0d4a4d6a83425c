#pragma once

#include "games/HighStack/HighStack_AreaLayer.h"

namespace pelmora {

/// Who stacks more towers of three in forty seconds?
class HighStack_GameLayer final : public GameBaseLayer, public HighStack_AreaLayerDelegate {
public:
    HighStack_GameLayer();

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override { touches_.reset(); }
    void startGame() override;
    void quitGame() override { deleteLastGame(); }
    void deleteLastGame() override;
    void refreshNewGame() override { points_ = {}; }
    void setGameScore(int points, BallType side) override;

    SpriteSheets sheets_{"HighStackImages.plist", "UIImages.plist"};
    PerSide<Ref<HighStack_AreaLayer>> areas_;
    PerSide<std::optional<int>> points_;  // once that side has reported
    Listener touches_;
};

}  // namespace pelmora
