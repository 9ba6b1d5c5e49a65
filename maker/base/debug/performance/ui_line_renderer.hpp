#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/debug/performance/graph_vertical_section.hpp"

namespace quillora::debug {

/// The line of a graph over its background: the samples of the last window, the oldest on the left, measured in
/// screen pixels. It takes samples also while it is hidden.
class UILineRenderer final : public engine::ui::Graphic {
public:
    struct Definition {
        int dataLength = 120;
        float lineWidth = 3;
        engine::Color color = engine::colors::WHITE;
        /// Where the line starts, as a fraction of the height.
        float startValue = 0;
    };

    explicit UILineRenderer(const Definition& definition)
        : dataLength(definition.dataLength), lineWidth(definition.lineWidth), color(definition.color),
          startValue(definition.startValue) {}

    /// Spreads the points over the window and over the background, at their starting height. Without a background
    /// it draws over its own parent.
    void Init(engine::Seconds secondsToSave, const engine::ui::RectTransform* background);
    /// Highest first, as the graph keeps them: the last one is the bottom band.
    void SetSections(std::span<const GraphVerticalSection> sections);
    /// Dropped if the last point is not yet due to move on; after a pause it fills all the points that were missed.
    void AddValue(float value);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    engine::Color MinValueColor() const { return minValueColor; }
    engine::Color MaxValueColor() const { return maxValueColor; }
    /// The stored heights, oldest first.
    std::vector<float> Heights() const;

    int dataLength;
    /// The points relative to `minCorner`, in screen pixels: x fixed, y the stored height.
    std::vector<engine::Vec2> data;
    float lineWidth;
    engine::Color color;
    float startValue;
    /// Plain vertex colour blended by its alpha, with no picture: drawn in its canvas's batch like any graphic.
    engine::Blend lineMaterial = engine::Blend::Normal;
    const engine::ui::RectTransform* rectTransform = nullptr;
    const engine::ui::RectTransform* parentRectTransform = nullptr;
    std::vector<GraphVerticalSection> sections;
    /// Screen pixels per canvas unit.
    float canvasScaleFactor = 1;
    /// On screen: the line's own lower left corner, and that corner moved by the size of the background.
    engine::Vec2 minCorner{0};
    engine::Vec2 maxCorner{0};
    float maxVerticalValue = 1;
    float spaceBetweenPoints = 0;
    engine::Seconds minTimeForElement = 1;
    double lastUpdated = 0;
    int totalSectionsSize = 0;
    float minValue = 0;
    float maxValue = 0;
    engine::Color minValueColor = engine::colors::WHITE;
    engine::Color maxValueColor = engine::colors::WHITE;

private:
    float Height() const { return maxCorner.y - minCorner.y; }
    /// Follows the panel wherever it is dragged.
    void UpdateCorners();
    /// Linear within each band, each band taking its share of the height.
    float RecalculateValue(float value) const;
    engine::Color GetColorForGraphValue(float height) const;
    void OnUpdate() override;
    void Emit(engine::DrawList& list) override;
};

} // namespace quillora::debug
