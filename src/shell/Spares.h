#pragma once

#include "Tools/Types.h"
#include "engine/scene/RenderTexture.h"

/// Pieces of the shell that no screen uses at present.
namespace pelmora {

/// A veil for the time that something is awaited.
class WaitingLayer final : public ColorLayer {
public:
    /// Only this plain one keeps touches from what lies under it.
    static Ref<WaitingLayer> create();
    static Ref<WaitingLayer> create(Color color, int opacity, Size size = screenSize());

    using ColorLayer::ColorLayer;

private:
    Listener touches_;
};

/// Shows a node with its alpha cut away wherever a sprite is opaque. Neither of the two should be in the scene.
class Mask final : public Node {
public:
    static Ref<Mask> createMaskForObject(Ref<Node> object, Ref<Sprite> mask);
    bool initWithObject(Ref<Node> object, Ref<Sprite> mask);

    /// Both only replace: they do nothing before initWithObject.
    void setObject(Ref<Node> object);
    void setMask(Ref<Sprite> mask);
    Sprite* maskSprite() const { return mask_; }

    void mask() { maskWithClear({}); }
    void maskWithClear(Tint clear) { paint(clear); }
    void maskWithoutClear() { paint(std::nullopt); }
    void reDrawMask() { mask(); }
    void reDrawObject() { mask(); }

private:
    void paint(std::optional<Tint> clear);

    Ref<Node> object_;
    Ref<Sprite> mask_;
    Ref<RenderTexture> canvas_;
};

/// Links are the host's to open.
inline void openURL(const std::string& /*url*/) {}

}  // namespace pelmora
