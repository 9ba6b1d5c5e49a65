/*
 * Builds a graph as a background of coloured bands with the sample line nested inside it. Init
 * sorts the bands once and hands the same order to both, so it has to run before either can work
 * with them. Samples go straight to the line, and the indicator's colour is read back from it.
 */
#include "maker/base/debug/performance/graph.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/ui.hpp"

namespace quillora::debug {

namespace ui = engine::ui;

// The line's rectangle hangs under the background's node, so the background member must stay
// declared, and so built, before it.
Graph::Graph(Definition definition)
    : sections(std::move(definition.sections)),
      backgroundRenderer(
          ui::AddRect(*this, {.name = "Background", .anchor = ui::TopEdge}).GetNode().Add<BackgroundRenderer>()),
      lineRenderer(ui::AddRect(backgroundRenderer.GetNode(), {.name = "Line", .anchor = ui::Fill})
                       .GetNode()
                       .Add<UILineRenderer>(definition.line)),
      secondsToSave(definition.secondsToSave), bottomPadding(definition.bottomPadding),
      useMaxValueForIndicator(definition.useMaxValueForIndicator) {
    SetColor(engine::colors::CLEAR);
}

void Graph::Init() {
    // Highest first: the last band is the bottom one.
    std::ranges::stable_sort(sections, std::ranges::greater(), &GraphVerticalSection::value);
    backgroundRenderer.SetSections(sections);
    backgroundRenderer.SetSecondsToSave(secondsToSave);
    // The bands have to be handed over before this, as their height is read here.
    GetRect().SetHeight(backgroundRenderer.GetRect().Height() + bottomPadding);
    lineRenderer.Init(secondsToSave, &backgroundRenderer.GetRect());
    lineRenderer.SetSections(sections);
}

engine::Color Graph::GetColorForIndicator() const {
    return useMaxValueForIndicator ? lineRenderer.MaxValueColor() : lineRenderer.MinValueColor();
}

void Graph::Emit(engine::DrawList& list) {
    const engine::Rect rect = GetRect().LocalRect();
    engine::Mesh mesh;
    mesh.AddQuad(rect.Min(), rect.Max(), {}, {});
    list.Add(nullptr, mesh);
}

} // namespace quillora::debug
