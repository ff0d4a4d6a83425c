#pragma once

#include "games/LightUp/LightUp_Ball.h"

namespace pelmora {

class LightUpAreaLayerDelegate {
public:
    /// One of that side's moklis has been caught.
    virtual void setGameScore(BallType side) = 0;
    virtual const World& getWorld() const = 0;

protected:
    ~LightUpAreaLayerDelegate() = default;
};

/// A player's launch area, which keeps three moklis in play. They share a world with the rival's, so they are children
/// of the game layer and not of the area.
class LightUp_AreaLayer final : public Layer, public LightUpDelegate {
public:
    LightUp_AreaLayer(BallType side, LightUpAreaLayerDelegate& delegate);

    /// In the game layer's points.
    const Rect& zone() const { return zone_; }
    /// Those in the cage included.
    std::span<const Ref<LightUp_Ball>> balls() const { return balls_; }

    void startGame();
    /// From now on no catch counts, and no mokli that goes is replaced.
    void gameOver();
    void removeTouchDelegate();
    void deleteLastGame();

private:
    void createTouchArea();
    void initPositions();
    void createBall();
    void createLight(Vec2 slot);
    void removeBall(LightUp_Ball& ball, bool caught) override;
    void checkResurgenceQueue(float seconds);
    void resurgence();

    BallType side_;
    LightUpAreaLayerDelegate& delegate_;
    Rect zone_;
    std::array<Vec2, 3> slots_;
    std::vector<Ref<LightUp_Ball>> balls_;
    std::vector<float> resurgenceQueue_;  // the seconds that each has waited, longest first
    bool over_ = false;
};

}  // namespace pelmora
