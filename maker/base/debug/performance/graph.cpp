#include "maker/base/debug/performance/graph.hpp"

#include "engine/render/draw_list.hpp"

namespace quillora::debug {

using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

Graph::Graph(Definition definition) : _definition(std::move(definition)) {
    std::ranges::stable_sort(_definition.sections, {}, &GraphVerticalSection::value);
    float height = 0;
    for (const GraphVerticalSection& section : Sections()) {
        height += static_cast<float>(section.size);
    }
    GetRect().SetHeight(height);
    _heights.assign(_definition.dataLength, height * _definition.startValue);
}

void Graph::AddValue(float value) {
    const double now = engine::Time::UnscaledNow();
    const double periods = (now - _lastUpdated) / _definition.secondsToSave * _definition.dataLength;
    const int steps = static_cast<int>(std::min<double>(periods, _definition.dataLength - 1));
    if (steps <= 0) {
        return;
    }
    std::fill(std::shift_left(_heights.begin(), _heights.end(), steps), _heights.end(), RecalculateValue(value));
    const auto [lowest, highest] = std::ranges::minmax(_heights);
    _indicatorColor = GetColorForGraphValue(_definition.useMaxValueForIndicator ? highest : lowest);
    _lastUpdated = now;
}

float Graph::RecalculateValue(float value) const {
    float height = 0;
    float floor = 0;
    for (const GraphVerticalSection& section : Sections()) {
        const auto ceiling = static_cast<float>(section.value);
        if (value > floor) {
            height += static_cast<float>(section.size) * (value >= ceiling ? 1 : (value - floor) / (ceiling - floor));
        }
        floor = ceiling;
    }
    return height;
}

engine::Color Graph::GetColorForGraphValue(float height) const {
    float top = 0;
    for (const GraphVerticalSection& section : Sections()) {
        top += static_cast<float>(section.size);
        if (top > 0 && top >= height) {
            return section.indicatorColor;
        }
    }
    return engine::colors::WHITE;
}

void Graph::Emit(engine::DrawList& list) {
    const engine::Rect rect = GetRect().LocalRect();
    engine::Mesh mesh;
    Vec2 corner = rect.Min();
    for (const GraphVerticalSection& section : Sections()) {
        mesh.AddQuad(corner, corner + Vec2(rect.Size().x, section.size), {}, {}, section.color);
        corner.y += static_cast<float>(section.size);
    }
    const float spacing = rect.Size().x / static_cast<float>(_heights.size() - 1);
    for (std::size_t index = 1; index < _heights.size(); ++index) {
        const Vec3 from(rect.Min() + Vec2(spacing * static_cast<float>(index - 1), _heights[index - 1]), 0);
        const Vec3 step(spacing, _heights[index] - _heights[index - 1], 0);
        const Vec3 side = glm::normalize(Vec3(-step.y, step.x, 0)) * (_definition.lineWidth / 2);
        const Vertex corners[] = {{from - side}, {from + side}, {from + step + side}, {from + step - side}};
        mesh.AddPolygon(corners);
    }
    list.Add(nullptr, mesh);
}

} // namespace quillora::debug
