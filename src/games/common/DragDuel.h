#pragma once

#include "games/common/LeadingFinger.h"
#include "games/common/OutrightWinLayer.h"

/// The frame of a game in which each player works a machine of their own by dragging, and the first to finish wins.
namespace pelmora {

class DragDuelDelegate {
public:
    virtual void didWin(BallType side) = 0;

protected:
    ~DragDuelDelegate() = default;
};

/// One player's half, laid out as red sees it. It follows the fingers that come down there, wherever they go: in each
/// frame, the one whose move does the most to its machine.
class DragDuelArea : public Layer {
public:
    void addTouchListener();
    void removeTouchListner();
    virtual void startGame() { scheduleUpdate(); }

protected:
    DragDuelArea(BallType side, DragDuelDelegate& delegate) : Layer(screenSize()), side_(side), delegate_(delegate) {}

    BallType side() const { return side_; }
    void reportWin() { delegate_.didWin(side_); }
    /// Hands the frame's leading push to `dragged`; the per-frame update calls it first.
    void followFingers();
    /// What a finger's move would do to the machine as it stands, signed as the machine takes it; 0 for a move that
    /// the machine ignores. Its size decides which finger leads.
    virtual float push(const Touch& touch) const = 0;
    virtual void dragged(float push) = 0;
    /// The screen has taken back the finger that drives the machine: the one whose move it followed last, and which has
    /// not lifted since. Its stroke must leave the machine as it stands, not set it going. What a lift set going, or
    /// another finger, goes on whatever finger of the half the screen takes back.
    virtual void cancelled() {}

private:
    BallType side_;
    DragDuelDelegate& delegate_;
    LeadingFinger<float> leader_;
    Listener touches_;
};

/// Gives each round two fresh areas.
class DragDuelLayer : public OutrightWinLayer, public DragDuelDelegate {
protected:
    virtual Ref<DragDuelArea> createArea(BallType side) = 0;

private:
    void setTouchDelegate() final;
    void removeTouchDelegate() final;
    void startGame() final;
    void deleteLastGame() final;
    void refreshNewGame() final;
    void didWin(BallType side) final { gameOver(side); }

    PerSide<Ref<DragDuelArea>> areas_;
};

}  // namespace pelmora
