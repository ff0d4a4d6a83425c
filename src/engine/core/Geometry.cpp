/*
 * Clamps points to boxes, intersects boxes, and carries boxes and points through a transform and
 * points back again.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Vec2 Rect::clamp(Vec2 p) const {
    return {std::max(left(), std::min(p.x, right())), std::max(bottom(), std::min(p.y, top()))};
}

Rect Rect::overlap(const Rect& other) const {
    const Vec2 low = clamp(other.origin);
    // Boxes that are apart clamp to a single edge: spans of 0 to 10 and 20 to 30 give 10 and 10,
    // so a width of 0.
    const Vec2 high = clamp({other.right(), other.top()});
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect Transform::operator()(const Rect& box) const {
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    return Rect::around((*this)(box.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Vec2 Transform::undo(Vec2 point) const {
    constexpr float kFarAway = 1e9f;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {kFarAway, kFarAway};
    const Vec2 offset = point - origin;
    // Cramer's rule: under a scale of 2 the area is 4, and an offset of (6, 4) gives (12, 8) / 4 =
    // (3, 2).
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
}

}  // namespace engine
