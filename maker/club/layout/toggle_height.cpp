#include "maker/club/layout/toggle_height.hpp"

#include "engine/ui/tweens.hpp"

namespace quillora::subscription {

ToggleHeight::ToggleHeight(const Definition& definition) : _definition(definition) {
    if (!_definition.target) {
        _definition.target = &GetRect();
    }
}

float ToggleHeight::GetHeight(bool expanded) const {
    if (_definition.predefinedHeights) {
        return expanded ? _definition.expandedHeight : _definition.contractedHeight;
    }
    return expanded ? expandedHeight : contractedHeight;
}

void ToggleHeight::Expand(bool expanded) {
    if (expanded != this->expanded) {
        Animate(expanded);
    }
}

void ToggleHeight::SetExpanded(bool expanded) {
    animationID.Kill();
    SetTargetHeight(GetHeight(expanded));
    this->expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    ExpandStateChangeEnded.Raise(expanded);
}

void ToggleHeight::SetTargetHeight(float height) {
    engine::ui::RectTransform& target = *_definition.target;
    target.SetSizeDelta({target.SizeDelta().x, height});
}

void ToggleHeight::Animate(bool expanded) {
    animationID.Kill();
    this->expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    engine::ui::RectTransform& target = *_definition.target;
    animationID = engine::tween::Resize(target, {target.SizeDelta().x, GetHeight(expanded)}, _definition.time)
                      .SetEase(engine::Ease::InOutQuad)
                      .OnComplete([this, expanded] { ExpandStateChangeEnded.Raise(expanded); });
}

} // namespace quillora::subscription
