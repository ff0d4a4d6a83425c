#pragma once

#include "games/ShootBasket/ShootBasket_Ball.h"
#include "games/common/ClockStrip.h"

namespace pelmora {

class ShootBasketAreaLayerDelegate {
public:
    /// A half has its last goal, or its clock has run out.
    virtual void gameOver() = 0;

protected:
    ~ShootBasketAreaLayerDelegate() = default;
};

/// One player's half, laid out as red sees it, with a world of its own: a dish on which each ball is served, and a
/// flask to lob it into.
class ShootBasket_AreaLayer final : public Layer, public ShootBasketBallDelegate {
public:
    static constexpr int kWinningGoals = 7;
    /// The kind of ball for each goal.
    using Kinds = std::array<int, kWinningGoals>;

    ShootBasket_AreaLayer(BallType side, ShootBasketAreaLayerDelegate& delegate);

    int goals() const { return goals_; }
    void setKinds(const Kinds& kinds) { kinds_ = kinds; }

    void startGame();
    /// From now on no goal counts, and no ball is replaced.
    void gameOver();
    void removeTouchDelegate();
    void deleteLastGame();

private:
    void setUI();
    void createBottle();
    void createDish();
    void createTouchArea();
    Picture pictureOf(std::string_view part) const;

    void tick(float seconds);
    void timeLapse();
    void createBall();
    void removeBall(ShootBasket_Ball& ball) override;
    void scoreGoal();
    void setPlayerScore(int goals);

    BallType side_;
    ShootBasketAreaLayerDelegate& delegate_;

    World world_ = makeWorld({0, -30});
    Body ceiling_ = world_.createBody();
    Body flask_;
    Body goalSensor_;
    Body dish_;
    Rect zone_;

    Ref<ScoreLabel> scoreLabel_;
    Ref<ClockStrip> clock_;
    std::vector<Ref<ShootBasket_Ball>> balls_;  // those in the flask included
    Ref<ShootBasket_Ball> current_;

    Kinds kinds_{};
    int goals_ = 0;
    bool over_ = false;
};

}  // namespace pelmora
