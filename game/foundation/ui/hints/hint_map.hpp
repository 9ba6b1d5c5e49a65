#pragma once

#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/hints/hint_animations.hpp"

namespace lumbrook {

/// The pointing hand over an object of the world. It draws on its own node and starts inactive.
class HintMap final : public engine::Component, public ISpineSkeletonAnimatorHolder<HintAnimations> {
public:
    explicit HintMap(int sortingOrder, const UISoundsPackData& uiSoundsPackData = UISoundsPackData::Get());

    HintSpineAnimator& Animator() const override { return _animator; }

    void Show(engine::Node& target, HintAnimations animation);
    /// Only if that is what it points at.
    void TryHide(const engine::Node& target);
    void Hide();

private:
    HintSpineAnimator& _animator;
    const UISoundsPackData& _uiSoundsPackData;
    engine::Ref<engine::Node> _target;
};

} // namespace lumbrook
