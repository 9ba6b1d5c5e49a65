#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {
class LayoutGroup;
class RectTransform;
} // namespace engine::ui

namespace lumbrook {

/// Widens a rectangle to what a layout group needs. The group is laid out for two frames after each request and is
/// off in between, so its children can be animated freely.
class LayoutGroupResizer final : public engine::Component {
public:
    static constexpr int MAX_REBUILDER_ITERATIONS = 2;
    /// With `clampWidth` the rectangle only ever grows.
    LayoutGroupResizer(engine::ui::RectTransform& resizableRect, engine::ui::LayoutGroup& layoutGroup, bool clampWidth);

    /// While it is inactive, only the padding is kept.
    void RecalculateWidth(float padding = 0);
    void SetNewBaseWidth(float newWidth) { _currentWidth = newWidth; }

    void OnLateUpdate() override;

private:
    engine::ui::RectTransform& _resizableRect;
    engine::ui::LayoutGroup& _layoutGroup;
    bool _clampWidth;
    /// Whether the width was taken from the rectangle, which happens at the first update.
    bool _isInitialized = false;
    float _currentWidth = 0;
    float _widthPadding = 0;
    int _rebuilderIterator = 0;
};

} // namespace lumbrook
