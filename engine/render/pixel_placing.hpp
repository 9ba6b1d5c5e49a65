#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// Takes the world to a target's pixels, counted from its middle, less the division by depth. Worked out once for a
/// view, it serves all that the view draws.
struct PixelPlacing {
    PixelPlacing(const Mat4& worldToClip, Vec2 pixels) : halfPixels(pixels / 2.0f) {
        const Mat4 rows = glm::transpose(worldToClip);
        x = rows[0] * halfPixels.x;
        y = rows[1] * halfPixels.y;
        w = rows[3];
        isFlat = Vec3(w) == Vec3(0) && w.w == 1;
    }

    /// Where a point lands, on a flat view.
    Vec2 FlatPixelOf(const Vec3& p) const {
        return {x.x * p.x + x.y * p.y + x.z * p.z + x.w, y.x * p.x + y.y * p.y + y.z * p.z + y.w};
    }

    Vec2 halfPixels;
    Vec4 x;
    Vec4 y;
    Vec4 w;
    /// Orthographic: the depth is always 1.
    bool isFlat = false;
};

} // namespace engine
