#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/debug/performance/graph_vertical_section.hpp"

namespace quillora::debug {

/// The bands behind a graph's line, from the bottom up, with their thresholds at their tops and the age of the samples
/// along the bottom. Its height is that of all bands.
class BackgroundRenderer final : public engine::ui::Graphic {
public:
    /// Highest first: the last one is the bottom band.
    void SetSections(std::span<const GraphVerticalSection> list);
    void SetSecondsToSave(engine::Seconds seconds);
    /// Makes the labels from `legend`, `timeLabels` of them along the bottom, and lays them out. Without a legend it
    /// does nothing.
    void CreateLegend(const std::optional<engine::ui::TextDefinition>& legend, int timeLabels);

private:
    void LayOutVerticalLegend();
    void LayOutTimeLegend();
    void Emit(engine::DrawList& list) override;

    /// The graph's bands, highest first.
    std::vector<GraphVerticalSection> sections;
    /// The time window that the time legend spans.
    engine::Seconds secondsToSave = 60;
    std::optional<engine::ui::TextDefinition> _legend;
    /// The time legend from left to right. An empty place is left out.
    std::vector<engine::Ref<engine::ui::Text>> horizontalSection;
    /// The first vertex of the band being built.
    int index = 0;
};

} // namespace quillora::debug
