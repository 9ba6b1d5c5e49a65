#pragma once

#include "engine/render/bounds.hpp"

#include <optional>

namespace engine {

/// A collider's shape in the world: a turned box with a round skin. A box has no skin; a sphere is a point with a
/// skin, and a capsule a line with one.
struct Volume {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0};
    float skin = 0;

    Bounds GetBounds() const;
    bool Touches(const Volume& other) const;
    /// The distance along the ray to the surface; none for a miss, or for a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace engine
