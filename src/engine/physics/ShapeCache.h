#pragma once

#include <map>

#include "engine/physics/Body.h"
#include "engine/storage/Value.h"

namespace engine {

/// The named shapes of a property list, for as long as its owner needs them.
///
/// The list has "metadata" with "ptm_ratio", and "bodies": by name, an "anchorpoint" and "fixtures". A fixture has
/// "density", "friction", "restitution", "filter_categoryBits", "filter_maskBits", "filter_groupIndex", "isSensor" and
/// a "fixture_type": "POLYGON" with "polygons" (lists of points), or "CIRCLE" with a "circle" ("radius", "position").
/// A point is an array of two numbers.
class ShapeCache {
public:
    explicit ShapeCache(std::string_view file);

    /// Both throw std::out_of_range for a name that the file lacks.
    void addFixtures(Body& body, std::string_view shape) const;
    Vec2 anchor(std::string_view shape) const;

private:
    Value list_;
};

}  // namespace engine
