#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/debug/performance/graph_vertical_section.hpp"

namespace quillora::debug {

/// The bands behind a graph's line, from the bottom up, with their thresholds at their tops and the age of the samples
/// along the bottom. Its height is that of all bands.
class BackgroundRenderer final : public engine::ui::Graphic {
public:
    /// From the bottom up.
    void SetSections(std::span<const GraphVerticalSection> sections);
    void SetSecondsToSave(engine::Seconds secondsToSave);
    /// Makes the labels from `legend`, `timeLabels` of them along the bottom, and lays them out.
    void CreateLegend(const engine::ui::TextDefinition& legend, int timeLabels);

private:
    void LayOutVerticalLegend();
    void LayOutTimeLegend();
    void Emit(engine::DrawList& list) override;

    std::vector<GraphVerticalSection> _sections;
    engine::Seconds _secondsToSave = 60;
    std::optional<engine::ui::TextDefinition> _legend;
    std::vector<engine::Ref<engine::ui::Text>> horizontalSection;
};

} // namespace quillora::debug
