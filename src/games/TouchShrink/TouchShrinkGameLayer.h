#pragma once

#include "games/TouchShrink/TouchShrinkArea.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// Who is first to squeeze ten of the rival's moklies until they burst?
class TouchShrinkGameLayer final : public OutrightWinLayer, public TouchShrinkAreaDelegate {
public:
    TouchShrinkGameLayer();

private:
    void startGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void didKillAllMoklies(BallType side) override { gameOver(side); }

    SpriteSheets sheets_{"MokliImages.plist", "TouchShrinkImages.plist", "HighStackImages.plist"};
    PerSide<Ref<TouchShrinkArea>> areas_;
};

}  // namespace pelmora
