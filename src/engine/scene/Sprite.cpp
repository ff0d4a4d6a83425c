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
    const Rect area = flipped_ ? picture.area({{1, 0}, {-1, 1}}) : picture.area();
    renderer.quad({picture.texture(), shader_, blend_}, pose.transform, box, area, Tint::of(color(), pose.opacity));
}

Action animate(std::vector<Picture> pictures, float secondsEach) {
    const auto count = static_cast<float>(pictures.size());
    return tween(count * secondsEach, [pictures = std::move(pictures), count](Node& node, float t) {
        if (pictures.empty()) return;
        const auto index = static_cast<size_t>(std::min(t * count + 1e-4f, count - 1));
        dynamic_cast<Sprite&>(node).setPicture(pictures[index]);
    });
}

}  // namespace engine
