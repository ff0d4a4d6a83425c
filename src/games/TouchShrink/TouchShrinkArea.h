#pragma once

#include "games/common/TargetScoreboard.h"

namespace pelmora {

class TouchShrinkAreaDelegate {
public:
    virtual void didKillAllMoklies(BallType side) = 0;

protected:
    ~TouchShrinkAreaDelegate() = default;
};

/// One player's half, laid out as red sees it. Ten moklies of the rival's colour come on, a few at a time, and each
/// shrinks while a finger holds it, until it bursts.
class TouchShrinkArea final : public Layer {
public:
    TouchShrinkArea(BallType side, TouchShrinkAreaDelegate& delegate);

    /// Brings on the next mokli, or the next two, while there are any.
    void generateMokli();

private:
    using Sizes = std::array<float, TSScoreboard::kTarget>;

    /// A finger on a mokli that shrinks while any finger holds it.
    struct Hold {
        TouchId finger;
        Ref<Sprite> mokli;
        Rect boxAtFirst;
    };

    static Sizes generateRandomHPWithFixedSum();
    void addMokli(float scale);
    bool isTaken(Vec2 place, float scale) const;

    void addTouchListener();
    bool press(const Touch& touch);
    bool isHeld(const Sprite& mokli) const;
    void shrink(Sprite& mokli);
    bool hasSlidOff(const Hold& hold, const Touch& touch) const;
    void letGo(const Touch& touch, bool lifted);
    void burst(Sprite& mokli);
    void addParticleEffectAt(const Sprite& mokli);

    BallType side_;
    TouchShrinkAreaDelegate& delegate_;
    Sizes sizes_ = generateRandomHPWithFixedSum();
    size_t next_ = 0;
    std::vector<Ref<Sprite>> moklies_;
    std::vector<Hold> holds_;
    Ref<TSScoreboard> board_;
    Listener touches_;
};

}  // namespace pelmora
