#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The design size: the whole of it is always visible, whatever the frame.
Size screenSize();

/// A node that is placed by its bottom-left corner, yet turns and scales about its middle.
class Layer : public Node {
public:
    explicit Layer(Size size = {});

    /// The second step of building, for layers that need one. It makes the layer as large as the screen.
    virtual bool init();
};

/// A box of one colour, as large as the screen unless told otherwise.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = 255, Size size = screenSize());

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    Scene() : Layer(screenSize()) {}
};

}  // namespace engine
