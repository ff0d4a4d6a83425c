#pragma once

#include "games/Grid/GridGameArea.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// Who is first to pick their own mokli out of twenty or more rows?
class GridGameLayer final : public OutrightWinLayer, public GridGameAreaDelegate {
public:
    GridGameLayer();

private:
    void startGame() override;
    void refreshNewGame() override;
    void stopPlay() override;
    void gameOver(BallType winner) override { OutrightWinLayer::gameOver(winner); }

    SpriteSheets sheets_{"GridImages.plist", "MokliImages.plist"};
    PerSide<Ref<GridGameArea>> areas_;
};

}  // namespace pelmora
