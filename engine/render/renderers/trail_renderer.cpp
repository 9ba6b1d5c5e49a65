/*
 * Lays down a trail of world positions as its node moves, drops those that outlive the lifetime,
 * and draws the rest as a ribbon that begins at the node.
 */
#include "engine/render/renderers/trail_renderer.hpp"

#include "engine/scene/node.hpp"

namespace engine {

TrailRenderer::TrailRenderer(RibbonStyle style, Seconds lifetime, float spacing)
    : RibbonRenderer(std::move(style)), _lifetime(lifetime), _spacing(spacing) {}

void TrailRenderer::Clear() {
    _points.clear();
    _ages.clear();
}

void TrailRenderer::OnLateUpdate() {
    for (Seconds& age : _ages) {
        age += Time::Delta();
    }
    const Vec3 position = GetNode().Position();
    // The newest point sits at the front, with its age at the same index, so both lists must grow
    // and shrink together.
    if (_points.empty() || glm::distance(position, _points.front()) >= _spacing) {
        _points.insert(_points.begin(), position);
        _ages.insert(_ages.begin(), 0);
    }
    // Ages rise towards the back, so the loop can stop at the first point still young enough.
    while (!_ages.empty() && _ages.back() > _lifetime) {
        _ages.pop_back();
        _points.pop_back();
    }
}

void TrailRenderer::Emit(DrawList& list) {
    std::vector<Vec3> points = _points;
    points.insert(points.begin(), GetNode().Position());
    // The points lie in the world, but the breadth follows the trail's own x scale.
    EmitRibbon(list, points, GetNode().LocalScale().x);
}

} // namespace engine
