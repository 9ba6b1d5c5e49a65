#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/hints/hint_animations.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

/// The hand that points at something in the world. It stays where it was shown, even if its target moves.
class Hint final : public RenderedObjectBase, public ISpineSkeletonAnimatorHolder<HintAnimations> {
public:
    using HintAnimator = HintSpineAnimator;

    explicit Hint(HintAnimator& animator, const UISoundsPackData& uiSoundsPackData = UISoundsPackData::Get());

    void Show(const TouchableObjectBase& target, HintAnimations animation);
    void Hide();
    /// Hides it only if it points at this object.
    void TryHide(const TouchableObjectBase& target);
    bool IsShown() const;

    template <class T>
    bool IsTargetOfType() const {
        return dynamic_cast<const T*>(_target.Get()) != nullptr;
    }

    HintAnimator& Animator() const override { return _animator; }

private:
    HintAnimator& _animator;
    /// The sound with which it appears.
    const UISoundsPackData& uiSoundsPackData;
    engine::Ref<const TouchableObjectBase> _target;
};

} // namespace lumbrook::hub
