/*
 * Draws the stacked coloured bands behind a graph and labels them, with values at the left and
 * seconds along the bottom. The sections, the time span and the legend may be set in any order:
 * the setters store their value, and the layout methods do nothing until there are labels to
 * place. Drawing and the vertical legend both walk the sections from last to first, upwards from
 * the bottom, and must agree on this for the labels to match their bands.
 */
#include "maker/base/debug/performance/background_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::debug {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

/// Between a legend and the band or the time that it marks.
constexpr float LEGEND_GAP = 8;
// Between the graph's bottom edge and the times that hang below it.
constexpr float TIME_GAP = 4;

} // namespace

void BackgroundRenderer::SetSections(std::span<const GraphVerticalSection> list) {
    std::vector<GraphVerticalSection> previous = std::exchange(sections, {list.begin(), list.end()});
    // The bands keep the legends that they had.
    for (std::size_t index = 0; index < previous.size(); ++index) {
        // Labels pass on by index: going from three bands to two, the first two labels are kept
        // and the third is destroyed.
        if (index < sections.size() && !sections[index].textElement) {
            sections[index].textElement = previous[index].textElement;
        } else if (index >= sections.size() && previous[index].textElement) {
            previous[index].textElement->GetNode().Destroy();
        }
    }
    int height = 0;
    for (const GraphVerticalSection& section : sections) {
        height += section.size;
    }
    // The height is the sum of the band sizes, so the stack that `Emit` draws from the bottom ends
    // at the top edge.
    GetRect().SetHeight(static_cast<float>(height));
    LayOutVerticalLegend();
}

void BackgroundRenderer::SetSecondsToSave(engine::Seconds seconds) {
    secondsToSave = seconds;
    LayOutTimeLegend();
}

void BackgroundRenderer::CreateLegend(const std::optional<ui::TextDefinition>& legend, int timeLabels) {
    if (!legend) {
        return;
    }
    _legend = legend;
    horizontalSection.clear();
    for (int label = 0; label < timeLabels; ++label) {
        ui::TextDefinition definition = *legend;
        definition.position = {0, -TIME_GAP};
        horizontalSection.emplace_back(ui::AddText(GetNode(), definition));
    }
    LayOutVerticalLegend();
    LayOutTimeLegend();
}

void BackgroundRenderer::LayOutVerticalLegend() {
    if (!_legend) {
        return;
    }
    int top = 0;
    for (GraphVerticalSection& section : std::views::reverse(sections)) {
        if (!section.textElement) {
            ui::TextDefinition label = *_legend;
            label.anchor = ui::BottomLeft.WithPivot({1, 0.5F});
            section.textElement = ui::AddText(GetNode(), label);
        }
        top += section.size;
        section.textElement->SetText(std::to_string(section.value));
        // The pivot is the middle of the label's right side, so going down by half its height puts
        // its top level with the band's top. For a top of 50 and a label 20 high, the middle is at
        // 40.
        const float half = section.textElement->GetRect().Height() / 2;
        section.textElement->GetRect().SetAnchoredPosition({-LEGEND_GAP, static_cast<float>(top) - half});
    }
}

void BackgroundRenderer::LayOutTimeLegend() {
    const std::size_t count = horizontalSection.size();
    // Empty places take neither a place along the axis nor a step of the time.
    int placed = 0;
    for (const engine::Ref<ui::Text>& entry : horizontalSection) {
        ui::Text* label = entry.Get();
        if (!label) {
            continue;
        }
        // A single label would divide by zero; it stays at the left end and shows the full time.
        const float along = count > 1 ? static_cast<float>(placed) / static_cast<float>(count - 1) : 0;
        const float step = count > 1 ? secondsToSave / static_cast<float>(count - 1) : 0;
        // Anchored at its share of the width, so that it stays there when the graph is resized.
        label->GetRect().SetAnchor(ui::Anchor{{along, 0}}.WithPivot({along, 1}));
        // The cast drops the fraction: 10 seconds over five labels step by 2.5 and read -10s, -7s,
        // -5s, -2s and -0s.
        label->SetText(fmt::format("-{}s", static_cast<int>(secondsToSave - static_cast<float>(placed) * step)));
        ++placed;
    }
}

void BackgroundRenderer::Emit(engine::DrawList& list) {
    const engine::Rect rect = GetRect().LocalRect();
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // The first vertex of the current band, starting anew because the vertex list is built afresh
    // on each call.
    index = 0;
    float bottom = rect.Min().y;
    for (const GraphVerticalSection& section : std::views::reverse(sections)) {
        const float top = bottom + static_cast<float>(section.size);
        for (const Vec2 corner : {Vec2(rect.Min().x, bottom), Vec2(rect.Min().x, top), Vec2(rect.Max().x, top),
                                  Vec2(rect.Max().x, bottom)}) {
            vertices.push_back({engine::Vec3(corner, 0), {}, section.color});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second band starts at
        // vertex 4, so its indices are 4, 5, 6, 6, 7, 4.
        for (const int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(static_cast<std::uint16_t>(index + corner));
        }
        index += 4;
        bottom = top;
    }
    list.Add(nullptr, vertices, indices);
}

} // namespace quillora::debug
