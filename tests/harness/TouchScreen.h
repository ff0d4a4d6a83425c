#pragma once

#include <vector>

#include "harness/Hands.h"

namespace pelmora {

/// Fingers as a real touch screen reports them. In each frame it sends one report with every finger that is down,
/// oldest first unless told another order, whether or not its point changed; a finger that rests may tremble by a
/// point about where it was put. A landing or a lift is reported at once, as a screen does.
class TouchScreen {
public:
    explicit TouchScreen(Hands& hands) : hands_(hands) {}

    void down(TouchId finger, Vec2 point, bool trembles = false);
    void up(TouchId finger);
    void cancel(TouchId finger);

    /// Where a finger is at the next report. It stays there, unless it trembles.
    void moveTo(TouchId finger, Vec2 point);
    /// The order in which the next reports name the fingers, those named first; the rest oldest first.
    void reportFirst(std::vector<TouchId> fingers) { first_ = std::move(fingers); }

    /// Reports every finger down, then runs one frame.
    void frame();
    void frames(int count);
    /// Moves some fingers along lines together, one report a frame, while the others rest where they are.
    struct Stroke {
        TouchId finger;
        Vec2 from;
        Vec2 to;
    };
    void stroke(const std::vector<Stroke>& strokes, int frames);

    bool isDown(TouchId finger) const;

private:
    struct Finger {
        TouchId id;
        Vec2 point;  // where it rests, or where it was moved to
        bool trembles;
    };

    Hands& hands_;
    std::vector<Finger> fingers_;  // oldest first
    std::vector<TouchId> first_;
    int reports_ = 0;
};

}  // namespace pelmora
