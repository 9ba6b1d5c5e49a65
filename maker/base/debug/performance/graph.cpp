#include "maker/base/debug/performance/graph.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/ui.hpp"

namespace quillora::debug {

namespace ui = engine::ui;

Graph::Graph(Definition definition)
    : _definition(std::move(definition)),
      _backgroundRenderer(
          ui::AddRect(*this, {.name = "Background", .anchor = ui::TopEdge}).GetNode().Add<BackgroundRenderer>()),
      _lineRenderer(ui::AddRect(_backgroundRenderer.GetNode(), {.name = "Line", .anchor = ui::Fill})
                        .GetNode()
                        .Add<UILineRenderer>(_definition.line)) {
    SetColor(engine::colors::CLEAR);
}

void Graph::Init() {
    // Highest first: the last band is the bottom one.
    std::ranges::stable_sort(_definition.sections, std::ranges::greater(), &GraphVerticalSection::value);
    _backgroundRenderer.SetSections(_definition.sections);
    _backgroundRenderer.SetSecondsToSave(_definition.secondsToSave);
    GetRect().SetHeight(_backgroundRenderer.GetRect().Height() + _definition.bottomPadding);
    _lineRenderer.Init(_definition.secondsToSave, &_backgroundRenderer.GetRect());
    _lineRenderer.SetSections(_definition.sections);
}

engine::Color Graph::GetColorForIndicator() const {
    return _definition.useMaxValueForIndicator ? _lineRenderer.MaxValueColor() : _lineRenderer.MinValueColor();
}

void Graph::Emit(engine::DrawList& list) {
    const engine::Rect rect = GetRect().LocalRect();
    engine::Mesh mesh;
    mesh.AddQuad(rect.Min(), rect.Max(), {}, {});
    list.Add(nullptr, mesh);
}

} // namespace quillora::debug
