/*
 * Sizes a rectangle from a layout group that is switched on only while it is needed.
 * RecalculateWidth enables the group and resets the counter; OnLateUpdate rebuilds, applies the
 * width and disables the group after the second pass.
 */
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"

#include "engine/ui/layout/layout.hpp"
#include "engine/ui/layout/layout_group.hpp"

namespace lumbrook {
namespace {

using namespace engine;

} // namespace

LayoutGroupResizer::LayoutGroupResizer(ui::RectTransform& resizableRect, ui::LayoutGroup& layoutGroup, bool clampWidth)
    : _resizableRect(resizableRect), _layoutGroup(layoutGroup), _clampWidth(clampWidth) {}

void LayoutGroupResizer::RecalculateWidth(float padding) {
    _widthPadding = padding;
    if (IsActiveAndEnabled()) {
        _rebuilderIterator = 0;
        _layoutGroup.SetEnabled(true);
    }
}

void LayoutGroupResizer::OnLateUpdate() {
    if (!_layoutGroup.IsEnabled() || _rebuilderIterator >= MAX_REBUILDER_ITERATIONS) {
        return;
    }
    ui::Layout::Rebuild(_layoutGroup.GetRect());
    const float preferred = _layoutGroup.PreferredWidth();
    if (!_isInitialized) {
        _currentWidth = _resizableRect.Width();
        _isInitialized = true;
    }
    // The padding is added only when the width is taken anew. When clamped, 500 against a
    // preferred 600 with padding 20 becomes 620, and the next pass leaves it there.
    if (!_clampWidth || _currentWidth < preferred) {
        _currentWidth = preferred + _widthPadding;
    }
    _resizableRect.SetWidth(_currentWidth);
    if (++_rebuilderIterator == MAX_REBUILDER_ITERATIONS) {
        _layoutGroup.SetEnabled(false);
    }
}

} // namespace lumbrook
