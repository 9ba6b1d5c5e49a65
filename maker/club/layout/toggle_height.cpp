#include "maker/club/layout/toggle_height.hpp"

#include "engine/ui/tweens.hpp"

namespace quillora::subscription {

void ToggleHeight::Expand(bool expanded) {
    if (expanded != _expanded) {
        Animate(expanded);
    }
}

void ToggleHeight::SetExpanded(bool expanded) {
    _animation.Kill();
    SetTargetHeight(GetHeight(expanded));
    _expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    ExpandStateChangeEnded.Raise(expanded);
}

void ToggleHeight::Animate(bool expanded) {
    _animation.Kill();
    _expanded = expanded;
    ExpandStateChangeStarted.Raise(expanded);
    _animation = engine::tween::Resize(GetRect(), {GetRect().SizeDelta().x, GetHeight(expanded)}, _time)
                     .SetEase(engine::Ease::InOutQuad)
                     .OnComplete([this, expanded] { ExpandStateChangeEnded.Raise(expanded); });
}

} // namespace quillora::subscription
