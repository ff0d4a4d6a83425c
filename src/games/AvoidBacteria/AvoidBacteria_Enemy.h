#pragma once

#include "games/AvoidBacteria/AvoidBacteria_Lead.h"

namespace pelmora {

class AvoidBacteriaDelegate {
public:
    virtual void removeEnemy(AvoidBacteria_Sprite& enemy) = 0;
    virtual void gameOver(Winner winner) = 0;

protected:
    ~AvoidBacteriaDelegate() = default;
};

/// A germ in the rival's colour. It flies in from an edge, straight at about where its target was, and shrinks away at
/// the middle line.
class AvoidBacteria_Enemy final : public AvoidBacteria_Sprite {
public:
    AvoidBacteria_Enemy(const AvoidBacteria_Lead& target, AvoidBacteriaDelegate& delegate);

    void update(float seconds) override;

private:
    enum class Edge { Left, Own, Right };

    void setSpeeds();
    void setPos();
    void setVector(Vec2 aim);
    void startRotate();

    /// True once it has come in and gone out again.
    bool checkEdge();
    void containRect();
    void vanish();

    const AvoidBacteria_Lead& target_;
    AvoidBacteriaDelegate& delegate_;
    float vanishingLine_ = 0;
    Edge edge_ = Edge::Left;
    float speed_ = 0;  // points a frame
    Vec2 velocity_;
    bool entered_ = false;
};

}  // namespace pelmora
