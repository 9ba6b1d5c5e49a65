#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// A box whose faces are parallel to the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point);
    /// The smallest such box around this one after it has been transformed.
    Bounds Transformed(const Mat4& transform) const;
};

/// A half-line. Its direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace engine
