#pragma once

#include "games/blob/kbPhysicalSprite.h"

namespace pelmora {

/// A small, stiff mokli that squeezes through a bottle's neck and keeps its shape in a stack.
class HighStack_BlobSprite : public kbPhysicalSprite {
public:
    HighStack_BlobSprite(const World& world, Vec2 position, Picture picture);

    static float radius();
};

class HighStack_BoardDelegate {
public:
    /// A blob's fall is over.
    virtual void nextRound() = 0;

protected:
    ~HighStack_BoardDelegate() = default;
};

/// A blob of a stack. Once dropped it sinks at a fixed speed, whatever the gravity, to the height it was given.
class HighStack_Board final : public HighStack_BlobSprite {
public:
    using HighStack_BlobSprite::HighStack_BlobSprite;

    /// From now on it only moves up and down.
    void fixLine(const Body& ground);
    void startFalldown(float targetY, bool missed, HighStack_BoardDelegate& delegate);
    bool hasMissed() const { return missed_; }

    void update(float seconds) override;

private:
    HighStack_BoardDelegate* delegate_ = nullptr;
    float targetY_ = 0;
    bool missed_ = false;
    bool squeezedOut_ = false;
};

}  // namespace pelmora
