#pragma once

#include "games/Space/Space_AreaLayer.h"

namespace pelmora {

/// Two racks of tubes slam together, and only two columns leave room for a mokli. Level follows level, ever harder to
/// read, until just one player survives.
class Space_GameLayer final : public GameBaseLayer, public SpaceAreaLayerDelegate {
public:
    Space_GameLayer();

private:
    void startGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void resetGame() override;

    void randomSpaces(SpaceLevel& level) const;
    void randomPeaks(SpaceLevel& level) const;
    int checkLevel() const;

    int columnOf(BallType side) const override { return columns_[side]; }
    void buttonWasPressedBy(BallType side, int column) override;
    void setScore(BallType side, bool squashed) override;
    void checkScore();
    void unsquash();
    void whoIsWinner();

    SpriteSheets sheets_{"SpaceImages.plist", "MokliImages.plist"};
    PerSide<Ref<Space_AreaLayer>> areas_;
    PerSide<int> columns_;
    PerSide<std::optional<bool>> survived_;  // once that side has reported
    int levels_ = 0;                         // that both have survived in this round
};

}  // namespace pelmora
