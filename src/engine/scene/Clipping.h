#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil draws, or only where it does not. Clipping nodes nest, eight deep.
class ClippingNode : public Node {
public:
    struct Options {
        std::optional<float> alphaThreshold;  ///< the stencil counts only where its alpha is above this
        bool inverted = false;
    };

    /// The stencil is placed like a child, but is not one.
    ClippingNode(Ref<Node> stencil, Options options) : stencil_(std::move(stencil)), options_(options) {}
    explicit ClippingNode(Ref<Node> stencil) : stencil_(std::move(stencil)) {}

    void visit(Renderer& renderer, const Pose& parent) const override;

private:
    Ref<Node> stencil_;
    Options options_;
};

/// A filled box with a line around it, in the node's colour: a drawn stencil, or a plain panel.
class BoxShape : public Node {
public:
    explicit BoxShape(Rect box, float borderWidth = 0) : box_(box), borderWidth_(borderWidth) {}

    Rect extent() const override;

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    Rect box_;
    float borderWidth_;
};

}  // namespace engine
