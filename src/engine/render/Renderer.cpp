/*
 * Turns shapes into vertices and indices, grouped in batches. Each shape first passes through
 * indexFan(), which picks or opens a batch, and then appends its vertices. State changes only set
 * a flag, and the next shape finds out whether they matter.
 */
#include "engine/render/Renderer.h"

#include <cassert>

namespace engine {

void Renderer::quad(const Paint& paint, const Transform& transform, const Rect& box, const Rect& area, Tint tint) {
    // Must come before the vertices are added, because it takes their first index from the present
    // size of the buffer.
    indexFan(paint, 4);
    const Vec2 corner = transform(box.origin);
    const Vec2 across = transform.xAxis * box.size.width;
    const Vec2 up = transform.yAxis * box.size.height;
    // The box's y runs up but v runs down, so the lower corners get area.top(), the larger v.
    vertices_.push_back({corner, {area.left(), area.top()}, tint});
    vertices_.push_back({corner + across, {area.right(), area.top()}, tint});
    vertices_.push_back({corner + across + up, {area.right(), area.bottom()}, tint});
    vertices_.push_back({corner + up, area.origin, tint});
}

void Renderer::fan(const Paint& paint, const Transform& transform, std::span<const Vertex> vertices) {
    indexFan(paint, vertices.size());
    for (const auto& [position, coordinates, tint] : vertices)
        vertices_.push_back({transform(position), coordinates, tint});
}

void Renderer::line(const Transform& transform, Vec2 from, Vec2 to, float width, Tint tint) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return;
    // Square to the line and as long as it is wide: along (3, 4) with width 10 gives (-8, 6).
    const Vec2 aside = Vec2{-along.y, along.x} * (width / along.length());
    quad({}, transform * Transform{along, aside, from}, {{0, -0.5f}, {1, 1}}, {}, tint);
}

void Renderer::scissor(const Rect& box) {
    change().scissor = state_.scissor ? state_.scissor->overlap(box) : box;
}

void Renderer::beginStencil(bool inverted, std::optional<float> alphaThreshold) {
    State& state = change();
    assert(state.stencils < 8 && !state.writingStencil);
    ++state.stencils;
    state.writingStencil = true;
    state.stencilInverted = inverted;
    state.alphaThreshold = alphaThreshold;
    // A batch of its own, opened after the state is set, so that the bit is reset once even if the
    // stencil draws nothing.
    startBatch({});
    batches_.back().opensStencil = true;
}

// The count of stencils stays up, which keeps the clipping in force until the Scope restores the
// state.
void Renderer::endStencil() {
    State& state = change();
    state.writingStencil = state.stencilInverted = false;
    state.alphaThreshold.reset();
}

void Renderer::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

Renderer::State& Renderer::change() {
    stateChanged_ = true;
    return state_;
}

void Renderer::startBatch(const Paint& paint) {
    batches_.push_back(
        {.paint = paint, .state = state_, .firstVertex = vertices_.size(), .firstIndex = indices_.size()});
}

void Renderer::indexFan(const Paint& paint, size_t vertexCount) {
    // Indices have 16 bits and count from the batch's first vertex, so a batch that would grow
    // past 65535 vertices is not joined.
    const bool joins = !batches_.empty() && batches_.back().paint == paint &&
                       (!stateChanged_ || batches_.back().state == state_) &&
                       vertices_.size() + vertexCount - batches_.back().firstVertex <= UINT16_MAX;
    if (!joins) startBatch(paint);
    stateChanged_ = false;

    Batch& batch = batches_.back();
    const size_t hub = vertices_.size() - batch.firstVertex;
    // Four vertices from hub 0 give 0 1 2 and 0 2 3; fewer than three give no triangle.
    for (size_t rim = hub + 2; rim < hub + vertexCount; ++rim) {
        for (const size_t index : {hub, rim - 1, rim}) indices_.push_back(static_cast<uint16_t>(index));
        batch.indexCount += 3;
    }
}

}  // namespace engine
