#pragma once

#include "games/Capsule/Capsule_Ball.h"
#include "games/common/SharedClock.h"

namespace pelmora {

/// Balls ride a band between the two players. Each ball that both of them cap in its own colour within forty seconds
/// is a point.
class Capsule_GameLayer final : public GameBaseLayer, public CapsuleDelegate {
public:
    Capsule_GameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;

private:
    /// One screen's width of the band. Two of them leapfrog each other.
    struct Band {
        Ref<Layer> layer;
        std::vector<Ref<Capsule_Ball>> balls;
    };

    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void refreshNewGame() override;

    void addClockAndScore(BallType side);
    void generateBallsWithBand(Band& band);
    void generateCapsules(BallType row);
    BallType dealColour(BallType row, const Capsule* replaced) const;

    void startGameTimes();
    void tick(float seconds);
    void touchCapsule(Capsule& capsule) override;
    void dock(Capsule& capsule, Capsule_Ball& ball);
    void updateCapsule(Capsule& capsule) { capsule.respawn(dealColour(capsule.row(), &capsule)); }
    void gameOver();

    SpriteSheets sheets_{"CapsuleImages.plist", "UIImages.plist"};
    std::array<Band, 2> bands_;
    PerSide<std::vector<Ref<Capsule>>> rows_;
    PerSide<Ref<ScoreLabel>> scoreLabels_;
    SharedClock clock_;
    int score_ = 0;
};

}  // namespace pelmora
