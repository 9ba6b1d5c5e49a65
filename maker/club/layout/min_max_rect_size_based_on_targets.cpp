/*
 * Each update sums the scaled sizes of the targets, clamps the sum on both axes, and hands it
 * either to the component's own rectangle or to a layout element as its preferred size. Sizes are
 * written only when they differ, so a settled layout is not dirtied again every frame.
 */
#include "maker/club/layout/min_max_rect_size_based_on_targets.hpp"

#include "engine/ui/layout/layout.hpp"
#include "engine/ui/layout/layout_element.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

namespace {

// A squared distance, so that a dot product is enough without a root: it stands for a difference
// of 1e-5.
constexpr float MIN_CHANGE_SQUARED = 1e-10F;

} // namespace

void MinMaxRectSizeBasedOnTargets::AddTargetRectTransform(ui::RectTransform& rect) {
    // Without this a rectangle added twice would count twice in the sum.
    RemoveTargetRectTransform(rect);
    targets.emplace_back(rect);
}

void MinMaxRectSizeBasedOnTargets::OnUpdate() {
    if (isLayoutElement && !layoutElement) {
        layoutElement = GetNode().Get<ui::LayoutElement>();
        if (!layoutElement) {
            return;
        }
    }
    cachedFinalSize = FinalSize();
    const glm::bvec2 affects(width, height);
    if (!isLayoutElement) {
        cachedLocalRectSize = local.SizeDelta();
        const engine::Vec2 apart = cachedLocalRectSize - cachedFinalSize;
        if (glm::dot(apart, apart) <= MIN_CHANGE_SQUARED) {
            return;
        }
        // Picks per axis: with only the height affected, (300, 100) and a final (200, 400) give
        // (300, 400).
        const engine::Vec2 size = glm::mix(cachedLocalRectSize, cachedFinalSize, affects);
        if (size != cachedLocalRectSize) {
            local.SetSizeDelta(size);
            ui::Layout::MarkDirty(local);
        }
        return;
    }
    for (const ui::Axis axis : {ui::Horizontal, ui::Vertical}) {
        if (affects[axis] && layoutElement->Preferred(axis) != cachedFinalSize[axis]) {
            layoutElement->SetPreferred(axis, cachedFinalSize[axis]);
        }
    }
}

engine::Vec2 MinMaxRectSizeBasedOnTargets::FinalSize() const {
    engine::Vec2 sum{widthPadding, heightPadding};
    for (const auto& target : targets) {
        if (target && (!checkIfActiveRT || target->GetNode().IsActiveSelf())) {
            sum += target->Size() * target->GetNode().LocalScale().y;
        }
    }
    // The padding is inside the limits: with the default ones, heights of 300 and 500 give 750.
    return {std::clamp(sum.x, minWidth, maxWidth), std::clamp(sum.y, minHeight, maxHeight)};
}

} // namespace quillora::subscription
