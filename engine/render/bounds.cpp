/*
 * Overlap, growth and transformation of axis-parallel boxes.
 */
#include "engine/render/bounds.hpp"

namespace engine {

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 size(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep a turned axis from shrinking the box: a unit square turned 45
        // degrees becomes 1.41 wide.
        size += glm::abs(Vec3(transform[axis])) * Size()[axis];
    }
    return Around(Vec3(transform * Vec4(Center(), 1)), size);
}

} // namespace engine
