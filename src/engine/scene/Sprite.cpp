/*
 * Draws a picture as one quad, cut down to the picture's ink, and keeps the node's size equal to
 * that of the current picture. The animation works through setPicture(), so the size follows each
 * of its pictures too.
 */
#include "engine/scene/Sprite.h"

#include "engine/action/Tween.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) : picture_(std::move(picture)) {
    setAnchor({0.5f, 0.5f});
    setSize(picture_.size());
}

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    setSize(picture.size());
}

void Sprite::draw(Renderer& renderer, const Pose& pose) const {
    draw(renderer, pose, picture_, {{}, size()});
}

void Sprite::draw(Renderer& renderer, const Pose& pose, const Picture& picture, const Rect& box) const {
    if (!picture || pose.opacity <= 0) return;
    const Rect& ink = picture.ink();
    const float mirror = flipped_ ? -1 : 1;
    // Flipping mirrors about the middle of the box. With a box from 0 to 100 and ink from 0.2 to
    // 0.7, the quad runs from 20 to 70; flipped, it starts at 80 with width -50 and ends at 30.
    const Vec2 corner = box.centre() + box.size.at(mirror * (ink.left() - 0.5f), 0.5f - ink.top());
    const Size part{mirror * box.size.width * ink.size.width, box.size.height * ink.size.height};
    renderer.quad({picture.texture(), shader_, blend_}, pose.transform, {corner, part}, picture.area(ink),
                  Tint::of(color(), pose.opacity));
}

Action animate(std::vector<Picture> pictures, float secondsEach) {
    // Counted before the closure takes the pictures away by move.
    const auto count = static_cast<float>(pictures.size());
    return tween(count * secondsEach, [pictures = std::move(pictures), count](Node& node, float t) {
        if (pictures.empty()) return;
        // The small addition keeps rounding from falling just short of a whole index. With 4
        // pictures, t 0.5 gives index 2, and t 1 is held to 3.
        const auto index = static_cast<size_t>(std::min(t * count + 1e-4f, count - 1));
        dynamic_cast<Sprite&>(node).setPicture(pictures[index]);
    });
}

}  // namespace engine
