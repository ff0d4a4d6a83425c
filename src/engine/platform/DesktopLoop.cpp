/*
 * Runs the game on a desktop, one turn at a time. A turn waits until the pacer's time is up,
 * handles the queued events, and then steps the director for the frames due and draws once.
 * Presses and lifts reach the input at once, while moves collect in moves_ and go out just before
 * the steps. Minimising the window stops steps and drawing until it returns.
 */
#include "engine/platform/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/scene/Director.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

// Finger ids are masked to be non-negative, so -1 cannot clash with one.
constexpr TouchId kMouse = -1;
constexpr int kBackgroundNapMs = 50;

Vec2 toDesign(Vec2 inWindow) {
    return Viewport(window().windowSize(), screenSize()).toDesign(inWindow);
}

Vec2 locationOf(int x, int y) {
    return toDesign({static_cast<float>(x), static_cast<float>(y)});
}

Vec2 locationOf(const SDL_TouchFingerEvent& finger) {
    // SDL gives finger positions as fractions of the window, unlike the mouse's coordinates: 0.25
    // across a window 800 wide is 200.
    return toDesign(window().windowSize().at(finger.x, finger.y));
}

TouchId idOf(const SDL_TouchFingerEvent& finger) {
    return static_cast<TouchId>(finger.fingerId & INT32_MAX);
}

}  // namespace

DesktopLoop::DesktopLoop(Runtime& runtime) : runtime_(runtime), pacer_(director().frameSeconds()) {}

DesktopLoop::Outcome DesktopLoop::turn() {
    // With a null event SDL leaves what arrives in the queue, for the loop below to handle. An
    // event ends the nap early.
    if (inBackground_) SDL_WaitEventTimeout(nullptr, kBackgroundNapMs);
    // The wait comes before the polling, so input that arrives during it still counts in this
    // turn.
    const int frames = framesDue();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    if (frames > 0 && !inBackground_) {
        // When no frame is due, moves stay collected for a later turn.
        flushMoves();
        // A late turn may owe several steps, but only the last state is drawn.
        for (int i = 0; i < frames; ++i) director().step();
        runtime_.buildFrame();
        runtime_.submitFrame();
        window().present();
    }
    // An outcome is reported once; the next turn starts from Running.
    return std::exchange(outcome_, Outcome::Running);
}

int DesktopLoop::framesDue() {
    std::this_thread::sleep_for(Seconds(pacer_.waitAfter(Seconds(Clock::now() - lastTurn_).count())));
    const Clock::time_point now = Clock::now();
    // Time is measured again after the sleep, so oversleeping counts too. The exchange starts the
    // next interval exactly where this one ends.
    return pacer_.spend(Seconds(now - std::exchange(lastTurn_, now)).count());
}

void DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN: press(idOf(event.tfinger), locationOf(event.tfinger)); break;
        case SDL_FINGERMOTION: move(idOf(event.tfinger), locationOf(event.tfinger)); break;
        case SDL_FINGERUP: lift(idOf(event.tfinger)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, locationOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: move(kMouse, locationOf(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) lift(kMouse);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input().releaseKey(Key::Back);
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_QUIT: outcome_ = Outcome::Closed; break;
        default: break;
    }
}

void DesktopLoop::handleWindowEvent(int kind) {
    // These events also come to a window that was never minimised. The checks of inBackground_
    // keep the runtime's background and foreground calls in pairs.
    const bool returns = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED;
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Without focus, the release of a key or button may never arrive here.
        input().cancelAll();
    } else if (kind == SDL_WINDOWEVENT_MINIMIZED && !inBackground_) {
        inBackground_ = true;
        runtime_.enterBackground();
    } else if (returns && inBackground_) {
        inBackground_ = false;
        runtime_.enterForeground();
        // A request to close in the same turn takes precedence.
        if (outcome_ != Outcome::Closed) outcome_ = Outcome::CameBack;
    }
}

void DesktopLoop::press(TouchId id, Vec2 location) {
    // A move left from before this press must not be delivered after it.
    std::erase_if(moves_, [id](const auto& finger) { return finger.id == id; });
    input().press({{{id, location}}});
}

void DesktopLoop::move(TouchId id, Vec2 location) {
    // Drops the motion of a mouse that hovers with no button down.
    if (!input().isDown(id)) return;
    // Several games read a finger's speed from the distance between its moves, so a frame gets only the last.
    const auto earlier = std::ranges::find(moves_, id, &InputDispatcher::Finger::id);
    (earlier == moves_.end() ? moves_.emplace_back() : *earlier) = {id, location};
}

void DesktopLoop::lift(TouchId id) {
    const auto last = std::ranges::find(moves_, id, &InputDispatcher::Finger::id);
    if (last != moves_.end()) {
        // The held move goes out first, so the touch ends where the finger last was.
        input().move({&*last, 1});
        moves_.erase(last);
    }
    input().lift(id);
}

void DesktopLoop::flushMoves() {
    input().move(moves_);
    moves_.clear();
}

}  // namespace engine
