#pragma once

#include "games/Grid/GridGameArea.h"

namespace pelmora {

/// Who is first to pick their own mokli out of twenty or more rows?
class GridGameLayer final : public GameBaseLayer, public GridGameAreaDelegate {
public:
    GridGameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;

private:
    void startGame() override;
    void refreshNewGame() override;
    void gameOver(Winner winner) override;

    SpriteSheets sheets_{"GridImages.plist", "MokliImages.plist"};
    PerSide<Ref<GridGameArea>> areas_;
};

}  // namespace pelmora
