#pragma once

#include "engine/ui/Button.h"
#include "games/common/OutrightWinLayer.h"
#include "games/common/SharedClock.h"

namespace pelmora {

/// Thirteen moklies in a honeycomb, and anyone's tap turns one to the other colour. Who has them all, or more of them
/// after ten seconds?
class ReversiGameLayer final : public OutrightWinLayer {
public:
    ReversiGameLayer();

private:
    struct Cell {
        BallType owner;
        Ref<Button> button;
    };

    void startGame() override;
    void stopPlay() override;

    void addCell(BallType owner);
    void setOwner(size_t index, BallType owner);
    void selectedMokli(size_t index);
    size_t cellsOf(BallType side) const;
    void timeIsUp();

    SpriteSheets sheets_{"ReversiImages.plist", "MokliImages.plist", "UIImages.plist"};
    SharedClock clock_;
    std::vector<Cell> cells_;  // only while a round is on
};

}  // namespace pelmora
