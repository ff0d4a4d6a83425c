/*
 * Turns shape descriptions from a property list into Box2D fixtures. The constructor reads the
 * list once, and later calls only look things up in it. Lengths are divided by the list's own
 * ratio, which gives metres directly, so they bypass the scale of the body's world.
 */
#include "engine/physics/ShapeCache.h"

#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// The filter numbers are narrowed to Box2D's widths: a mask of 65535 or of -1 becomes 0xFFFF,
// which collides with all categories.
Material materialOf(const Value& fixture) {
    return {.density = fixture.at("density").asFloat(),
            .friction = fixture.at("friction").asFloat(),
            .restitution = fixture.at("restitution").asFloat(),
            .category = static_cast<uint16_t>(fixture.at("filter_categoryBits").asInt()),
            .mask = static_cast<uint16_t>(fixture.at("filter_maskBits").asInt()),
            .group = static_cast<int16_t>(fixture.at("filter_groupIndex").asInt()),
            .sensor = fixture.at("isSensor").asBool()};
}

}  // namespace

ShapeCache::ShapeCache(std::string_view file) : list_(readPackagedList(file)) {}

void ShapeCache::addFixtures(Body& body, std::string_view shape) const {
    const float ratio = list_.at("metadata").at("ptm_ratio").asFloat();
    // With a ratio of 32, the point (64, 16) becomes (2, 0.5) metres.
    const auto metres = [ratio](const Value& point) {
        return b2Vec2(point.asPoint().x / ratio, point.asPoint().y / ratio);
    };

    for (const Value& fixture : list_.at("bodies").at(shape).at("fixtures").asArray()) {
        // Any type other than "CIRCLE" is read as polygons.
        if (fixture.at("fixture_type").asString() == "CIRCLE") {
            b2CircleShape circle;
            circle.m_radius = fixture.at("circle").at("radius").asFloat() / ratio;
            circle.m_p = metres(fixture.at("circle").at("position"));
            body.addFixture(circle, materialOf(fixture));
            continue;
        }
        // A b2PolygonShape holds one convex outline with a limited number of corners, so a list
        // entry may become several fixtures, all of the same material.
        for (const Value& outline : fixture.at("polygons").asArray()) {
            std::vector<b2Vec2> corners;
            for (const Value& point : outline.asArray()) corners.push_back(metres(point));
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int32>(corners.size()));
            body.addFixture(polygon, materialOf(fixture));
        }
    }
}

// Returned as the list has it, not divided by the ratio.
Vec2 ShapeCache::anchor(std::string_view shape) const {
    return list_.at("bodies").at(shape).at("anchorpoint").asPoint();
}

}  // namespace engine
