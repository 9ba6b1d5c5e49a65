#include "maker/base/debug/performance/ui_line_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace quillora::debug {

using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

void UILineRenderer::Init(engine::Seconds secondsToSave, const engine::ui::RectTransform& parentRectTransform) {
    _parentRectTransform = &parentRectTransform;
    _data.assign(_definition.dataLength, Height() * _definition.startValue);
    _minValue = Height();
    _minTimeForElement = secondsToSave / static_cast<float>(_definition.dataLength);
}

void UILineRenderer::SetSections(std::span<const GraphVerticalSection> sections) {
    _sections.assign(sections.begin(), sections.end());
    _totalSectionsSize = 0;
    _maxVerticalValue = 1;
    for (const GraphVerticalSection& section : _sections) {
        _totalSectionsSize += section.size;
        _maxVerticalValue = std::max(_maxVerticalValue, static_cast<float>(section.value));
    }
}

void UILineRenderer::AddValue(float value) {
    if (_data.empty()) {
        return;
    }
    const double now = engine::Time::UnscaledNow();
    const double periods = (now - _lastUpdated) / _minTimeForElement;
    const int steps = static_cast<int>(std::clamp<double>(periods, 0, static_cast<double>(_data.size() - 1)));
    if (steps == 0) {
        return;
    }
    std::fill(std::shift_left(_data.begin(), _data.end(), steps), _data.end(), RecalculateValue(value));
    const auto [lowest, highest] = std::ranges::minmax(_data);
    _minValue = lowest;
    _maxValue = highest;
    _minValueColor = GetColorForGraphValue(_minValue);
    _maxValueColor = GetColorForGraphValue(_maxValue);
    _lastUpdated = now;
}

float UILineRenderer::RecalculateValue(float value) const {
    if (value >= _maxVerticalValue) {
        return Height();
    }
    if (value <= 0 || _totalSectionsSize <= 0) {
        return 0;
    }
    if (_sections.size() < 2) {
        return value / _maxVerticalValue * Height();
    }
    const float share = Height() / static_cast<float>(_totalSectionsSize);
    int below = 0;
    float floor = 0;
    for (const GraphVerticalSection& section : _sections) {
        const auto ceiling = static_cast<float>(section.value);
        if (ceiling >= value) {
            return share * (static_cast<float>(below) + (value - floor) / (ceiling - floor) * section.size);
        }
        below += section.size;
        floor = ceiling;
    }
    return Height();
}

engine::Color UILineRenderer::GetColorForGraphValue(float height) const {
    float reached = 0;
    for (const GraphVerticalSection& section : _sections) {
        reached += static_cast<float>(section.size) / static_cast<float>(_totalSectionsSize);
        if (reached > 0 && reached >= height / Height()) {
            return section.indicatorColor;
        }
    }
    return engine::colors::WHITE;
}

void UILineRenderer::Emit(engine::DrawList& list) {
    if (_data.size() < 2) {
        return;
    }
    const engine::Rect rect = GetRect().LocalRect();
    const float spacing = rect.Size().x / static_cast<float>(_data.size() - 1);
    // The heights are measured from the bottom of the rectangle that the line draws over.
    engine::Mesh mesh;
    for (std::size_t index = 1; index < _data.size(); ++index) {
        const Vec3 from(rect.Min() + Vec2(spacing * static_cast<float>(index - 1), _data[index - 1]), 0);
        const Vec3 step(spacing, _data[index] - _data[index - 1], 0);
        const Vec3 side = glm::normalize(Vec3(-step.y, step.x, 0)) * (_definition.lineWidth / 2);
        const Vertex corners[] = {{from - side, {}, _definition.color},
                                  {from + side, {}, _definition.color},
                                  {from + step + side, {}, _definition.color},
                                  {from + step - side, {}, _definition.color}};
        mesh.AddPolygon(corners);
    }
    list.Add(nullptr, mesh);
}

} // namespace quillora::debug
