#pragma once

#include <chrono>

#include "engine/input/InputDispatcher.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Runtime.h"

union SDL_Event;

namespace engine {

/// Runs a Runtime in real time in its window: touches and the mouse are fingers, Esc is the back key, and a minimised
/// window is the background.
class DesktopLoop {
public:
    enum class Outcome { Running, CameBack, Closed };

    explicit DesktopLoop(Runtime& runtime);

    /// Sleeps until a frame is due, then takes the input, steps and draws. It returns soon even in the background.
    Outcome turn();

private:
    using Clock = std::chrono::steady_clock;

    int framesDue();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void press(TouchId id, Vec2 location);
    void move(TouchId id, Vec2 location);
    void lift(TouchId id);
    void flushMoves();

    Runtime& runtime_;
    FramePacer pacer_;
    Clock::time_point lastTurn_ = Clock::now();
    std::vector<InputDispatcher::Finger> moves_;  // at most one a finger
    bool inBackground_ = false;
    Outcome outcome_ = Outcome::Running;
};

}  // namespace engine
