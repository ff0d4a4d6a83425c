/*
 * Declares the board and referee of a round: the base class's hooks build, arm and clear it, while
 * the delegate calls bring in the moklies' touches.
 */
#pragma once

#include "games/MusicalChairs/MusicalChairs_Mokli.h"

namespace pelmora {

/// Seven stools for eight moklies: the first player to seat all four of theirs wins.
class MusicalChairs_GameLayer final : public GameBaseLayer, public MusicalChairsMokliDelegate {
public:
    MusicalChairs_GameLayer();

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void quitGame() override { cleanGameLayer(); }
    void deleteLastGame() override { cleanGameLayer(); }
    void refreshNewGame() override { createGameLayer(); }

    void createGameLayer();
    void createStools();
    void createMokli(BallType side, int index);
    void cleanGameLayer();

    bool touchBegan(BallType side) override;
    void touchEnded(MusicalChairs_Mokli& mokli) override;
    void touchCancelled(BallType side) override { holding_[side] = false; }
    void checkStool(MusicalChairs_Mokli& mokli);
    void willWin();
    void winAction(MusicalChairs_Mokli& mokli, bool last);
    void showGameOverMenu() { showGameOverLayer(winnerIs(winner_)); }

    // Members are initialised before the constructor's body, so the sheets are there when it
    // builds the sprites.
    SpriteSheets sheets_{"MusicalChairsImages.plist", "MokliImages.plist"};
    std::vector<Ref<MusicalChairs_Stool>> stools_;
    PerSide<std::vector<Ref<MusicalChairs_Mokli>>> moklies_;
    // True while that side has a mokli in hand, which limits it to one at a time.
    PerSide<bool> holding_;
    // Means nothing until checkStool has found a full row; willWin and the menu read it later.
    BallType winner_ = BallType::Red;
};

}  // namespace pelmora
