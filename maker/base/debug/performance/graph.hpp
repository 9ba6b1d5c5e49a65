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
    void AddValue(float value) { lineRenderer.AddValue(value); }
    engine::Color GetColorForIndicator() const;

    /// Highest first once set up.
    std::span<const GraphVerticalSection> Sections() const { return sections; }
    BackgroundRenderer& Background() { return backgroundRenderer; }
    const UILineRenderer& Line() const { return lineRenderer; }

    std::vector<GraphVerticalSection> sections;
    BackgroundRenderer& backgroundRenderer;
    UILineRenderer& lineRenderer;
    /// The time window.
    engine::Seconds secondsToSave;
    /// Room below the bands for the time legend.
    float bottomPadding;
    /// The indicator follows the window's highest point in place of its lowest.
    bool useMaxValueForIndicator;

private:
    void Emit(engine::DrawList& list) override;
};

} // namespace quillora::debug
