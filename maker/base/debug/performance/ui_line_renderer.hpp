#pragma once

#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/debug/performance/graph_vertical_section.hpp"

namespace quillora::debug {

/// The line of a graph over its rectangle: the samples of the last window, the oldest on the left. It takes samples
/// also while it is hidden.
class UILineRenderer final : public engine::ui::Graphic {
public:
    struct Definition {
        int dataLength = 120;
        float lineWidth = 3;
        engine::Color color = engine::colors::WHITE;
        /// Where the line starts, as a fraction of the height.
        float startValue = 0;
    };

    explicit UILineRenderer(const Definition& definition) : _definition(definition) {}

    /// Spreads the points over the window and over the rectangle that the line draws over, at their starting height.
    void Init(engine::Seconds secondsToSave, const engine::ui::RectTransform& parentRectTransform);
    /// From the bottom up.
    void SetSections(std::span<const GraphVerticalSection> sections);
    /// Dropped if the last point is not yet due to move on; after a pause it fills all the points that were missed.
    void AddValue(float value);

    /// Oldest first, in canvas units.
    std::span<const float> Heights() const { return _data; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    engine::Color MinValueColor() const { return _minValueColor; }
    engine::Color MaxValueColor() const { return _maxValueColor; }

private:
    float Height() const { return _parentRectTransform ? _parentRectTransform->Height() : GetRect().Height(); }
    /// Linear within each band, each band taking its share of the height.
    float RecalculateValue(float value) const;
    engine::Color GetColorForGraphValue(float height) const;
    void Emit(engine::DrawList& list) override;

    Definition _definition;
    const engine::ui::RectTransform* _parentRectTransform = nullptr;
    std::vector<GraphVerticalSection> _sections;
    std::vector<float> _data;
    int _totalSectionsSize = 0;
    float _maxVerticalValue = 1;
    engine::Seconds _minTimeForElement = 1;
    double _lastUpdated = 0;
    float _minValue = 0;
    float _maxValue = 0;
    engine::Color _minValueColor = engine::colors::WHITE;
    engine::Color _maxValueColor = engine::colors::WHITE;
};

} // namespace quillora::debug
