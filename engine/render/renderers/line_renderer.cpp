#include "engine/render/renderers/line_renderer.hpp"

namespace engine {

void LineRenderer::SetPoint(std::size_t index, Vec3 point) {
    if (index >= _points.size()) {
        _points.resize(index + 1, point);
    }
    _points[index] = point;
}

void LineRenderer::Emit(DrawList& list) {
    std::vector<Vec3> points = _points;
    if (!_isWorldSpace) {
        for (Vec3& point : points) {
            point = Vec3(list.Transform() * Vec4(point, 1));
        }
    }
    EmitRibbon(list, points);
}

} // namespace engine
