#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn by the game, and kept until it is drawn over.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    /// Draws into the picture now, on top of what is there unless a tint to clear to is given.
    void paint(std::optional<Tint> clear, const std::function<void(Renderer&)>& drawing);
};

}  // namespace engine
