#include "engine/tween/path.hpp"

namespace engine {

Path::Path(Vec3 start, const PathDef& def) : _points{start}, _distances{0} {
    switch (def.type) {
    case PathType::Linear:
        for (const Vec3& point : def.points) {
            LineTo(point);
        }
        break;
    case PathType::CubicBezier:
        for (std::size_t i = 0; i + 2 < def.points.size(); i += 3) {
            CurveTo(def.points[i + 1], def.points[i + 2], def.points[i], def.resolution);
        }
        break;
    }
}

Vec3 Path::At(float share) const {
    const float distance = Clamp01(share) * Length();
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
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        const float u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    }
    LineTo(end);
}

} // namespace engine
