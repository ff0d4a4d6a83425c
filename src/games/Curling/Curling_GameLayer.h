#pragma once

#include "games/Curling/Curling_Ball.h"
#include "games/Curling/RemainingBlobIndicator.h"

namespace pelmora {

/// The players take turns to fling four stones each at the target. Where the stones lie in the end is what counts.
class Curling_GameLayer final : public GameBaseLayer, public CurlingBallDelegate {
public:
    Curling_GameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;

    /// What a stone that lies there is worth.
    static int calculateScore(Vec2 position);

private:
    /// Starts one throw.
    void startGame() override;
    void quitGame() override;
    void deleteLastGame() override;
    void refreshNewGame() override;
    void next() override;

    void createWalls();
    void createRink();
    void tick(float seconds) { stepFinely(world_, seconds); }
    void checkScore();
    void setScoreLabel();
    void gameOver();

    SpriteSheets sheets_{"CurlingImages.plist", "MokliImages.plist"};
    PerSide<std::array<Picture, Curling_Ball::kKinds>> pictures_;
    World world_ = makeWorld();
    Body ground_ = world_.createBody({.data = kScenery});
    PerSide<Rect> zones_;
    PerSide<Ref<ScoreLabel>> scoreLabels_;
    Ref<RemainingBlobIndicator> indicator_;

    PerSide<RemainingBlobIndicator::Kinds> kinds_;
    std::vector<Ref<Curling_Ball>> balls_;  // in the order thrown
    Ref<Curling_Ball> current_;             // null unless a throw is under way
    BallType thrower_ = randomBit() ? BallType::Red : BallType::Blue;
    PerSide<int> totals_;
};

}  // namespace pelmora
