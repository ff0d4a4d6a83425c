#pragma once

#include <functional>

#include "Tools/Types.h"

namespace pelmora {

/// Fingers and patience: all that a player has. A touch is delivered at once; frames pass only while waiting.
class Hands {
public:
    virtual ~Hands() = default;

    virtual void frame() = 0;
    void frames(int count);
    void wait(double seconds);
    /// False when it is still not so after that long.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    virtual void down(TouchId finger, Vec2 point) = 0;
    virtual void move(TouchId finger, Vec2 point) = 0;
    virtual void up(TouchId finger) = 0;

    /// Down, one frame, up, with a finger that is not in use.
    void tap(Vec2 point);
    /// Moves a finger that is down along a line, one move a frame.
    void slide(TouchId finger, Vec2 from, Vec2 to, int frames);
    /// Down, slide, up.
    void drag(Vec2 from, Vec2 to, int frames);
};

}  // namespace pelmora
