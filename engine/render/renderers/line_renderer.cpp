/*
 * Keeps a list of world points and lets the ribbon base draw them.
 */
#include "engine/render/renderers/line_renderer.hpp"

namespace engine {

void LineRenderer::SetPoint(std::size_t index, Vec3 point) {
    if (index >= _points.size()) {
        // Any points skipped over become copies of the new one, which the ribbon then merges.
        _points.resize(index + 1, point);
    }
    _points[index] = point;
}

void LineRenderer::Emit(DrawList& list) {
    EmitRibbon(list, _points);
}

} // namespace engine
