#pragma once

#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/debug/performance/background_renderer.hpp"
#include "maker/base/debug/performance/ui_line_renderer.hpp"

namespace quillora::debug {

/// A line of the latest samples over coloured bands, with room for the time legend below them.
class Graph final : public engine::ui::Graphic {
public:
    struct Definition {
        /// In any order.
        std::vector<GraphVerticalSection> sections;
        /// The indicator follows the window's highest point in place of its lowest.
        bool useMaxValueForIndicator = false;
        engine::Seconds secondsToSave = 60;
        float bottomPadding = 30;
        UILineRenderer::Definition line{};
    };

    /// Its own colour, clear unless set, fills its whole rectangle.
    explicit Graph(Definition definition);

    /// Sizes the bands and the line, and the graph to fit them.
    void Init();
    void AddValue(float value) { _lineRenderer.AddValue(value); }
    engine::Color GetColorForIndicator() const;

    /// Highest first once set up.
    std::span<const GraphVerticalSection> Sections() const { return _definition.sections; }
    BackgroundRenderer& Background() { return _backgroundRenderer; }
    const UILineRenderer& Line() const { return _lineRenderer; }

private:
    void Emit(engine::DrawList& list) override;

    Definition _definition;
    BackgroundRenderer& _backgroundRenderer;
    UILineRenderer& _lineRenderer;
};

} // namespace quillora::debug
