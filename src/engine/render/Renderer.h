#pragma once

#include <optional>
#include <span>

#include "engine/render/Paint.h"

namespace engine {

/// Collects a frame's shapes in drawing order. Neighbours that share their paint and state form one batch, and each
/// batch is one draw call of the Device. Its buffers are kept from frame to frame.
class Renderer {
public:
    struct Vertex {
        Vec2 position;
        Vec2 coordinates;
        Tint tint;
    };

    /// Everything but the paint that decides where drawing lands.
    struct State {
        std::optional<Rect> scissor;
        bool alphaOnly = false;
        int stencils = 0;  ///< how many are in force, one bit of the stencil buffer each
        bool writingStencil = false;
        bool stencilInverted = false;
        std::optional<float> alphaThreshold;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        Paint paint;
        State state;
        bool opensStencil = false;  ///< its bit is to be reset first
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        int indexCount = 0;
    };

    /// Puts the state back as it was when the scope began.
    class Scope {
    public:
        explicit Scope(Renderer& renderer) : renderer_(renderer), state_(renderer.state_) {}
        ~Scope() { renderer_.change() = state_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Renderer& renderer_;
        State state_;
    };

    /// `area` holds the texture coordinates, from the box's top-left corner.
    void quad(const Paint& paint, const Transform& transform, const Rect& box, const Rect& area, Tint tint);
    /// Triangles from the first vertex to each neighbouring pair of the others.
    void fan(const Paint& paint, const Transform& transform, std::span<const Vertex> vertices);
    void line(const Transform& transform, Vec2 from, Vec2 to, float width, Tint tint);

    /// Narrows drawing to a box of the screen, in design points.
    void scissor(const Rect& box);
    void writeAlphaOnly() { change().alphaOnly = true; }
    /// What is drawn between these two is not seen, but bounds all that follows within the Scope.
    void beginStencil(bool inverted, std::optional<float> alphaThreshold);
    void endStencil();

    void clear();
    std::span<const Batch> batches() const { return batches_; }
    const Vertex* vertices() const { return vertices_.data(); }
    const uint16_t* indices() const { return indices_.data(); }

private:
    State& change();
    void startBatch(const Paint& paint);
    void indexFan(const Paint& paint, size_t vertexCount);

    State state_;
    bool stateChanged_ = false;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
