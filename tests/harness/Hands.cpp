/*
 * Builds waits and whole gestures from the primitives that a derived class supplies, so time
 * passes only through frame() and touches only through down, move and up.
 */
#include "harness/Hands.h"

#include "engine/input/InputDispatcher.h"

namespace pelmora {
namespace {

int framesIn(double seconds) {
    // Sixty frames make a second, rounded to the nearest frame: 0.15 s is 9 and 0.4 s is 24.
    return static_cast<int>(std::lround(60 * seconds));
}

TouchId idleFinger() {
    TouchId finger = 1000;
    while (input().isDown(finger)) ++finger;
    return finger;
}

}  // namespace

void Hands::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Hands::wait(double seconds) {
    frames(framesIn(seconds));
}

bool Hands::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last, so zero seconds
    // still gives it one look.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        frame();
    }
    return true;
}

void Hands::tap(Vec2 point) {
    const TouchId finger = idleFinger();
    down(finger, point);
    frame();
    up(finger);
}

void Hands::slide(TouchId finger, Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the starting point, where the finger already is; the last step has
        // a share of 1.
        move(finger, mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        frame();
    }
}

void Hands::drag(Vec2 from, Vec2 to, int frames) {
    const TouchId finger = idleFinger();
    down(finger, from);
    slide(finger, from, to, frames);
    up(finger);
}

}  // namespace pelmora
