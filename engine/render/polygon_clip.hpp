#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace engine {

/// The plane through `point` whose inside is where `normal` points.
inline Vec4 PlaneThrough(Vec3 point, Vec3 normal) {
    return {normal, -glm::dot(normal, point)};
}

/// Positive inside the plane.
inline float PlaneSide(Vec4 plane, Vec3 point) {
    return glm::dot(Vec3(plane), point) + plane.w;
}

/// Cuts a convex polygon to the inside of a plane. `mix(a, b, t)` makes the vertex on an edge.
template <class V, class Mix>
void ClipPolygon(std::vector<V>& polygon, Vec4 plane, Mix mix) {
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const V from = polygon[i];
        const V to = polygon[(i + 1) % count];
        const float fromSide = PlaneSide(plane, from.position);
        const float toSide = PlaneSide(plane, to.position);
        if (fromSide >= 0) {
            polygon.push_back(from);
        }
        // Always mixed from the inner end, so that two triangles that share the edge get the very same vertex.
        if (fromSide > 0 && toSide < 0) {
            polygon.push_back(mix(from, to, fromSide / (fromSide - toSide)));
        } else if (fromSide < 0 && toSide > 0) {
            polygon.push_back(mix(to, from, toSide / (toSide - fromSide)));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace engine
