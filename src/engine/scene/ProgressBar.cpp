/*
 * Shows progress by cutting the quad and the picture's area at the same fraction, so the picture
 * is uncovered and not squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/action/Tween.h"
#include "engine/render/Renderer.h"

namespace engine {

ProgressBar::ProgressBar(Picture picture, float percent) : Sprite(std::move(picture)) {
    setPercent(percent);
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const Pose& pose) const {
    if (!picture()) return;
    // At 25 percent a bar 200 wide draws a quad 50 wide, filled with the picture's left quarter.
    const float shown = percent_ / 100;
    renderer.quad({picture().texture()}, pose.transform, {{}, {width() * shown, height()}},
                  picture().area({{}, {shown, 1}}), Tint::of(color(), pose.opacity));
}

Action progress(float seconds, float fromPercent, float toPercent) {
    return tween(seconds, [=](Node& node, float t) {
        // Throws std::bad_cast when run on another kind of node.
        dynamic_cast<ProgressBar&>(node).setPercent(mix(fromPercent, toPercent, t));
    });
}

}  // namespace engine
