#pragma once

#include "games/common/DragDuel.h"
#include "games/common/Physics.h"

namespace pelmora {

using TransferAreaDelegate = DragDuelDelegate;

/// A pad slides on a rail between two ledges. The mokli hops on when the pad comes to the left one and off at the right
/// one, and scores by leaving the screen there.
class TransferArea final : public DragDuelArea {
public:
    TransferArea(BallType side, TransferAreaDelegate& delegate);

    void startGame() override;

private:
    static constexpr size_t kWinningScore = 5;

    void createElements();
    void createPhysicsWorld();
    Body createLedge(bool right);
    Body createSlab(const Sprite& picture, b2BodyType type, float restitution) const;
    void createMokli();

    float push(const Touch& touch) const override;
    void dragged(float push) override;
    void cancelled() override { padBody_.stop(); }
    void update(float seconds) override;
    void jumpOnBoard();
    void jumpOffBoard();
    void hop(b2Vec2 impulse);
    bool mokliIsOffScreen() const;
    void setScore(size_t score);

    World world_ = makeWorld({0, -10});
    Body leftLedge_;
    Body rightLedge_;
    Body padBody_;
    Body mokliBody_;

    std::array<Ref<Sprite>, kWinningScore> dots_;
    Ref<Sprite> pad_;
    Ref<Sprite> mokli_;

    size_t score_ = 0;
    bool jumpedOn_ = false;
    bool jumpedOff_ = false;
};

}  // namespace pelmora
