#pragma once

#include "engine/ui/Button.h"
#include "games/common/OutrightWinLayer.h"

namespace pelmora {

/// A coin spins until a player calls a side; the rival gets the other one. It lands as was drawn at the start.
class GuessCoin_GameLayer final : public OutrightWinLayer {
private:
    enum class CoinSide { Face, Back };

    struct Call {
        BallType player;
        CoinSide side;
        Ref<Button> button;
    };

    static CoinSide otherSide(CoinSide side) { return side == CoinSide::Face ? CoinSide::Back : CoinSide::Face; }

    void setTouchDelegate() override { enableAllBtns(true, false); }
    void removeTouchDelegate() override { enableAllBtns(false, false); }
    void startGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;

    void addCall(BallType player, CoinSide side);
    void enableAllBtns(bool enable, bool grey);
    void guess(BallType player, CoinSide side);
    bool stands(const Call& call) const;
    void guessCoinEffect();

    void rotateCoin();
    void turnCoin();
    void changeRotationDuration();
    void coinRotateStop();

    SpriteSheets sheets_{"GuessCoinImages.plist"};
    Ref<Sprite> coin_;
    std::vector<Call> calls_;

    CoinSide showing_ = CoinSide::Face;
    CoinSide drawn_ = CoinSide::Face;
    std::optional<CoinSide> redsSide_;  // once either player has called
    float flipSeconds_ = 0;
};

}  // namespace pelmora
