/*
 * Moves the target between a contracted and an expanded height, at once or through a tween, with a
 * start and an end event. The flag changes when a move begins, so a Toggle in mid-move turns it
 * back.
 */
#include "maker/club/layout/toggle_height.hpp"

#include "engine/ui/tweens.hpp"

namespace quillora::subscription {

ToggleHeight::ToggleHeight(const Definition& definition) : ToggleHeightParts(definition) {
    // SetTargetHeight and Animate use the target without a check, so it is filled in here.
    if (!target) {
        target = &GetRect();
    }
}

float ToggleHeight::GetHeight(bool expanded) const {
    if (predefinedHeights) {
        return expanded ? expandedHeight : contractedHeight;
    }
    return expanded ? _expandedHeight : _contractedHeight;
}

void ToggleHeight::Expand(bool expanded) {
    // Asking for the present state raises no event; Refresh calls Animate directly to move even
    // then.
    if (expanded != this->expanded) {
        Animate(expanded);
    }
}

void ToggleHeight::SetExpanded(bool expanded) {
    // A move still running would overwrite the height set here, and end later in the state left behind.
    animationID.Kill();
    SetTargetHeight(GetHeight(expanded));
    this->expanded = expanded;
    // Listeners get the same pair, in the same order, as for an animated change.
    ExpandStateChangeStarted.Raise(expanded);
    ExpandStateChangeEnded.Raise(expanded);
}

void ToggleHeight::SetTargetHeight(float height) {
    engine::ui::RectTransform& rect = *target;
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void ToggleHeight::Animate(bool expanded) {
    animationID.Kill();
    this->expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    engine::ui::RectTransform& rect = *target;
    animationID = engine::tween::Resize(rect, {rect.SizeDelta().x, GetHeight(expanded)}, time)
                      .SetEase(engine::Ease::InOutQuad)
                      .OnComplete([this, expanded] { ExpandStateChangeEnded.Raise(expanded); });
}

} // namespace quillora::subscription
