#include "maker/base/debug/performance/background_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::debug {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

/// Between a legend and the band or the time that it marks.
constexpr float LEGEND_GAP = 8;
constexpr float TIME_GAP = 4;

} // namespace

void BackgroundRenderer::SetSections(std::span<const GraphVerticalSection> sections) {
    std::vector<GraphVerticalSection> previous = std::exchange(_sections, {sections.begin(), sections.end()});
    // The bands keep the legends that they had.
    for (std::size_t index = 0; index < previous.size(); ++index) {
        if (index < _sections.size() && !_sections[index].textElement) {
            _sections[index].textElement = previous[index].textElement;
        } else if (index >= _sections.size() && previous[index].textElement) {
            previous[index].textElement->GetNode().Destroy();
        }
    }
    int height = 0;
    for (const GraphVerticalSection& section : _sections) {
        height += section.size;
    }
    GetRect().SetHeight(static_cast<float>(height));
    LayOutVerticalLegend();
}

void BackgroundRenderer::SetSecondsToSave(engine::Seconds secondsToSave) {
    _secondsToSave = secondsToSave;
    LayOutTimeLegend();
}

void BackgroundRenderer::CreateLegend(const ui::TextDefinition& legend, int timeLabels) {
    _legend = legend;
    horizontalSection.clear();
    for (int index = 0; index < timeLabels; ++index) {
        const float along = timeLabels > 1 ? static_cast<float>(index) / static_cast<float>(timeLabels - 1) : 0;
        ui::TextDefinition label = legend;
        label.anchor = ui::Anchor{{along, 0}}.WithPivot({along, 1});
        label.position = {0, -TIME_GAP};
        horizontalSection.emplace_back(ui::AddText(GetNode(), label));
    }
    LayOutVerticalLegend();
    LayOutTimeLegend();
}

void BackgroundRenderer::LayOutVerticalLegend() {
    if (!_legend) {
        return;
    }
    int top = 0;
    for (GraphVerticalSection& section : _sections) {
        if (!section.textElement) {
            ui::TextDefinition label = *_legend;
            // Its top at the top of its band.
            label.anchor = ui::BottomLeft.WithPivot({1, 1});
            section.textElement = ui::AddText(GetNode(), label);
        }
        top += section.size;
        section.textElement->SetText(std::to_string(section.value));
        section.textElement->GetRect().SetAnchoredPosition({-LEGEND_GAP, top});
    }
}

void BackgroundRenderer::LayOutTimeLegend() {
    const auto count = static_cast<float>(horizontalSection.size());
    for (std::size_t index = 0; index < horizontalSection.size(); ++index) {
        if (ui::Text* label = horizontalSection[index].Get()) {
            const float step = count > 1 ? _secondsToSave / (count - 1) : 0;
            label->SetText(fmt::format("-{}s", static_cast<int>(_secondsToSave - static_cast<float>(index) * step)));
        }
    }
}

void BackgroundRenderer::Emit(engine::DrawList& list) {
    const engine::Rect rect = GetRect().LocalRect();
    engine::Mesh mesh;
    Vec2 corner = rect.Min();
    for (const GraphVerticalSection& section : _sections) {
        mesh.AddQuad(corner, corner + Vec2(rect.Size().x, section.size), {}, {}, section.color);
        corner.y += static_cast<float>(section.size);
    }
    list.Add(nullptr, mesh);
}

} // namespace quillora::debug
