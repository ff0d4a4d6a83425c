/*
 * Keeps the fingers that are down and, once a frame, sends them all in one move report before the
 * game advances. Landings, lifts and cancels reach the dispatcher at once, while moveTo only
 * changes what the next report will say.
 */
#include "harness/TouchScreen.h"

#include <algorithm>
#include <array>

#include "engine/input/InputDispatcher.h"

namespace pelmora {
namespace {

/// A resting finger's point wanders by a point round where it was put.
constexpr std::array<Vec2, 4> kTremble{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

}  // namespace

void TouchScreen::down(TouchId finger, Vec2 point, bool trembles) {
    fingers_.push_back({finger, point, trembles});
    const InputDispatcher::Finger landing{finger, point};
    input().press({&landing, 1});
}

void TouchScreen::up(TouchId finger) {
    std::erase_if(fingers_, [finger](const Finger& down) { return down.id == finger; });
    input().lift(finger);
}

void TouchScreen::cancel(TouchId finger) {
    std::erase_if(fingers_, [finger](const Finger& down) { return down.id == finger; });
    input().cancel(finger);
}

void TouchScreen::moveTo(TouchId finger, Vec2 point) {
    const auto found = std::ranges::find(fingers_, finger, &Finger::id);
    // A finger that is not down is ignored.
    if (found != fingers_.end()) found->point = point;
}

bool TouchScreen::isDown(TouchId finger) const {
    return std::ranges::find(fingers_, finger, &Finger::id) != fingers_.end();
}

void TouchScreen::frame() {
    std::vector<InputDispatcher::Finger> report;
    const auto add = [&](const Finger& finger) {
        // Put at (100, 50), a trembling finger is reported at (101, 50), (100, 51), (99, 50) and
        // (100, 49) in turn. The stored point stays as it was, so the wobble does not add up.
        const Vec2 wobble = finger.trembles ? kTremble[static_cast<size_t>(reports_) % kTremble.size()] : Vec2{};
        report.push_back({finger.id, finger.point + wobble});
    };
    // Ids asked for that are not down are skipped. With 1, 2 and 3 down and 3 asked for, the
    // report names 3, 1, 2.
    for (const TouchId id : first_) {
        const auto found = std::ranges::find(fingers_, id, &Finger::id);
        if (found != fingers_.end()) add(*found);
    }
    for (const Finger& finger : fingers_) {
        if (std::ranges::find(first_, finger.id) == first_.end()) add(finger);
    }
    ++reports_;
    if (!report.empty()) input().move(report);
    hands_.frame();
}

void TouchScreen::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void TouchScreen::stroke(const std::vector<Stroke>& strokes, int frames) {
    for (int i = 1; i <= frames; ++i) {
        // All the points are set before the frame, so that one report carries a step of every
        // stroke.
        for (const Stroke& stroke : strokes) {
            moveTo(stroke.finger, mix(stroke.from, stroke.to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        frame();
    }
}

}  // namespace pelmora
