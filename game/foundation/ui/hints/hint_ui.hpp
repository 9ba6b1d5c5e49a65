#pragma once

#include "engine/ui/rect_transform.hpp"
#include "game/foundation/ui/hints/hint_animations.hpp"

namespace lumbrook {

/// The pointing hand over an element of the interface: `canvas.AddChild("Hint").Add<HintUI>()`, last among its
/// siblings. It starts inactive.
class HintUI final : public engine::Component, public ISpineGraphicAnimatorHolder<HintAnimations> {
public:
    HintUI();

    HintSpineAnimator& Animator() const override { return _animator; }

    /// To the target's middle, turned to reach in from the middle of the screen; the offset is in the target's
    /// own units.
    void SetPosition(engine::ui::RectTransform& target, engine::Vec2 offset = {0, 0});
    /// Goes to the last target again in the next frame, when a changed layout has settled.
    void RefreshPosition();

private:
    engine::Routine PlaceAgain();

    HintSpineAnimator& _animator;
    engine::Ref<engine::ui::RectTransform> _lastTarget;
    engine::Vec2 _lastOffset{0};
    engine::RoutineHandle _positionRefreshRoutine;
};

} // namespace lumbrook
