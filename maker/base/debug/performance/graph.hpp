#pragma once

#include "engine/ui/graphics/graphic.hpp"

namespace quillora::debug {

/// One value band of a graph.
struct GraphVerticalSection {
    /// Its upper threshold, in the measured unit.
    int value;
    /// Its height in canvas units.
    int size;
    engine::Color color;
    engine::Color indicatorColor;
};

/// A line of the latest samples over coloured bands. It takes samples also while it is hidden.
class Graph final : public engine::ui::Graphic {
public:
    struct Definition {
        /// In any order.
        std::vector<GraphVerticalSection> sections;
        /// The indicator follows the window's highest point in place of its lowest.
        bool useMaxValueForIndicator = false;
        /// Where the line starts, as a fraction of the height.
        float startValue = 0;
        engine::Seconds secondsToSave = 60;
        int dataLength = 120;
        float lineWidth = 3;
    };

    explicit Graph(Definition definition);

    /// From the bottom up.
    std::span<const GraphVerticalSection> Sections() const { return _definition.sections; }
    engine::Seconds SecondsToSave() const { return _definition.secondsToSave; }
    /// Oldest first.
    std::span<const float> Heights() const { return _heights; }

    /// Dropped if the last point is not yet due to move on; after a pause it fills all the points that were missed.
    void AddValue(float value);
    engine::Color GetColorForIndicator() const { return _indicatorColor; }

private:
    /// Linear within each band.
    float RecalculateValue(float value) const;
    engine::Color GetColorForGraphValue(float height) const;
    void Emit(engine::DrawList& list) override;

    Definition _definition;
    std::vector<float> _heights;
    engine::Color _indicatorColor;
    double _lastUpdated = 0;
};

} // namespace quillora::debug
