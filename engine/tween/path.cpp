/*
 * Flattens a path definition into straight pieces and walks them by length. Each shape ends up in
 * `LineTo`, which adds a point and its distance from the start, so `_points` and `_distances` keep
 * equal sizes and the distances never fall. `At` relies on both to search by distance.
 */
#include "engine/tween/path.hpp"

namespace engine {

Path::Path(Vec3 start, const PathDef& def) : _points{start}, _distances{0} {
    switch (def.type) {
    case PathType::Linear:
        for (const Vec3& point : def.points) {
            LineTo(point);
        }
        break;
    case PathType::CatmullRom: SplineThrough(def.points, def.resolution); break;
    case PathType::CubicBezier:
        // Points are taken in threes, and an incomplete group at the end is ignored: seven points
        // make two stretches.
        for (std::size_t i = 0; i + 2 < def.points.size(); i += 3) {
            CurveTo(def.points[i + 1], def.points[i + 2], def.points[i], def.resolution);
        }
        break;
    }
}

Vec3 Path::At(float share) const {
    const float distance = Clamp01(share) * Length();
    // The first distance beyond the wanted one, so the piece before it has a length above 0. With
    // distances 0, 3 and 10, a share of 0.5 is 5, which lies 2 / 7 along the second piece. At the
    // very end, or on a path without length, there is none.
    const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) {
        return _points.back();
    }
    return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

void Path::LineTo(Vec3 point) {
    _distances.push_back(Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

void Path::CurveTo(Vec3 control1, Vec3 control2, Vec3 end, int pieces) {
    const Vec3 start = _points.back();
    // The end point is added separately, free of rounding. A resolution of 1 or less leaves one
    // straight piece.
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        const float u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    }
    LineTo(end);
}

void Path::SplineThrough(const std::vector<Vec3>& points, int pieces) {
    std::vector<Vec3> all{_points.back()};
    all.insert(all.end(), points.begin(), points.end());
    for (std::size_t i = 1; i < all.size(); ++i) {
        // The first and last stretches lack an outer neighbour, so their own end point stands in
        // for it.
        const Vec3 p0 = all[i > 1 ? i - 2 : 0];
        const Vec3 p1 = all[i - 1];
        const Vec3 p2 = all[i];
        const Vec3 p3 = all[std::min(i + 1, all.size() - 1)];
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            LineTo(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t));
        }
        LineTo(p2);
    }
}

} // namespace engine
