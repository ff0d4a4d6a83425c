#pragma once

#include "games/FindMe/FindMeArea.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// Who is first to dig out the mokli in the portrait?
class FindMeGameLayer final : public OutrightWinLayer, public FindMeAreaDelegate {
public:
    FindMeGameLayer();

private:
    void startGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void didTapRightMokli(BallType side) override { gameOver(side); }

    // The game's own sheet has sharper copies of the moklies, which count because it comes later.
    SpriteSheets sheets_{"MokliImages.plist", "FindMeImages.plist", "HighStackImages.plist"};
    PerSide<Ref<Node>> windows_;  // each shows an area on its own half only
    PerSide<Ref<FindMeArea>> areas_;
};

}  // namespace pelmora
