#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, and is as large as it. Its anchor is its middle.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    /// Mirrors the picture left to right, but not the children.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setShader(Ref<Shader> shader) { shader_ = std::move(shader); }

    std::string_view pictureName() const override { return picture_.name(); }

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;
    void draw(Renderer& renderer, const Pose& pose, const Picture& picture, const Rect& box) const;

private:
    Picture picture_;
    Ref<Shader> shader_;
    Blend blend_;
    bool flipped_ = false;
};

inline Ref<Sprite> sprite(Picture picture) {
    return make<Sprite>(std::move(picture));
}

/// For a sprite: shows each picture in turn, once, and leaves the last one on.
Action animate(std::vector<Picture> pictures, float secondsEach);

}  // namespace engine
