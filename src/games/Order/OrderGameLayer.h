#pragma once

#include "games/Order/OrderSet.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// Tap your four moklies in the order of their numbers. First both race; after that they take turns, each against a
/// bank of ten seconds, and whoever's runs out loses.
class OrderGameLayer final : public OutrightWinLayer {
public:
    OrderGameLayer();

private:
    enum class Phase { Waiting, Race, Turn, Flight };
    enum class Side { Red, Blue, Both };

    void startGame() override;
    void refreshNewGame() override;
    void stopPlay() override;

    void setFlags(Side dealtTo);
    void judgeTap(BallType side, size_t index);
    void checkSetCompletion(BallType side);
    void endRace(BallType first);
    void startFlight(BallType from);
    void endFlight(BallType from);
    void showTurn(BallType side);

    void countDown();
    /// False when that has emptied the bank and ended the round.
    bool spendSecond(BallType side);

    SpriteSheets sheets_{"OrderImages.plist"};
    PerSide<OrderSet> sets_;
    OrderSet::Numbers order_{1, 2, 3, 4};
    Ref<Sprite> clock_;
    PerSide<Ref<ScoreLabel>> bankLabels_;
    PerSide<int> banks_;
    Phase phase_ = Phase::Waiting;
    BallType resting_ = BallType::Red;  // whose set a tick last found gone; that bank is spared
};

}  // namespace pelmora
