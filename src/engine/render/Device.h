#pragma once

#include <map>

#include "engine/render/Renderer.h"

namespace engine {

/// The design area within a frame of pixels: as large as fits, centred, with bars on two sides.
struct Viewport {
    Viewport(Size frameSize, Size designSize);

    /// From pixels measured from the frame's top-left corner.
    Vec2 toDesign(Vec2 pixel) const;
    /// To pixels measured from the frame's bottom-left corner.
    Rect toFrame(const Rect& box) const;

    Size frame;
    Size design;
    Rect area;
};

/// Turns a Renderer's batches into OpenGL ES 2 calls.
class Device {
public:
    void drawToFrame(const Renderer& renderer, const Viewport& viewport);
    void drawToTexture(const Renderer& renderer, const Texture& texture, std::optional<Tint> clear);
    /// What drawToFrame left in the frame.
    static Image readFrame(Size frame);
    /// Of the last frame drawn.
    int drawCalls() const { return drawCalls_; }

    /// The program of two resource files, compiled on first use; 0 when that fails.
    unsigned program(std::string_view vertexFile, std::string_view fragmentFile);
    /// Lets go of all that lives in the GL context.
    void close();

private:
    void prepare();
    int submit(const Renderer& renderer, const Viewport& viewport, bool upsideDown);
    void usePaint(const Renderer::Batch& batch, const std::array<float, 4>& view) const;

    std::map<std::string, unsigned> programs_;
    unsigned plainProgram_ = 0;
    unsigned thresholdProgram_ = 0;
    Ref<Texture> white_;
    int drawCalls_ = 0;
};

Device& device();

}  // namespace engine
