/*
 * Draws a world's shapes and joints as plain lines. World::drawOutlines lends Box2D a temporary
 * renderer for one DebugDraw call. Box2D calls that back with polygons, circles and segments in
 * metres, and all of them are reduced to segments for one line function. That function converts
 * the ends to points and applies the caller's colour, so the colours that Box2D passes are
 * ignored.
 */
#include "engine/physics/World.h"
#include "engine/physics/WorldState.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Box2D's debug drawing, as lines of one colour.
class OutlineRenderer final : public b2Draw {
public:
    explicit OutlineRenderer(std::function<void(b2Vec2, b2Vec2)> line) : line_(std::move(line)) {
        // Other flags stay off, so bounding boxes and centres of mass are not drawn.
        SetFlags(e_shapeBit | e_jointBit);
    }

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& /*color*/) override {
        // The remainder closes the outline: four corners give 0-1, 1-2, 2-3 and 3-0.
        for (int i = 0; i < count; ++i) line_(corners[i], corners[(i + 1) % count]);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        std::array<b2Vec2, 32> corners{};
        for (size_t i = 0; i < corners.size(); ++i) {
            // With 32 corners, neighbours are 11.25 degrees apart.
            const Vec2 offset = direction(2 * kPi * static_cast<float>(i) / corners.size()) * radius;
            corners[i] = centre + b2Vec2(offset.x, offset.y);
        }
        DrawPolygon(corners.data(), corners.size(), color);
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& /*axis*/, const b2Color& color) override {
        DrawCircle(centre, radius, color);
    }
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& /*color*/) override { line_(from, to); }
    // b2Draw declares this and DrawPoint pure virtual, so both need a body even though they draw
    // nothing.
    void DrawTransform(const b2Transform& /*transform*/) override {}
    void DrawPoint(const b2Vec2& /*point*/, float /*size*/, const b2Color& /*color*/) override {}

private:
    std::function<void(b2Vec2, b2Vec2)> line_;
};

}  // namespace

void World::drawOutlines(Renderer& renderer, const Transform& transform, Color color, float opacity,
                         float width) const {
    const auto line = [&](b2Vec2 from, b2Vec2 to) {
        renderer.line(transform, state_->toPoints(from), state_->toPoints(to), width, Tint::of(color, opacity));
    };
    // Held by reference, not copied; `line` is declared first and so outlives the renderer.
    OutlineRenderer outlines(std::cref(line));
    state_->box2d.SetDebugDraw(&outlines);
    state_->box2d.DebugDraw();
    // The renderer is a local, and the world must not keep its address after the return.
    state_->box2d.SetDebugDraw(nullptr);
}

}  // namespace engine
