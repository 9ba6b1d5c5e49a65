/*
 * Places an animated hand at a target's centre and remembers which target that was, so a later
 * request to hide can be limited to the object it still points at.
 */
#include "game/hub/ui/hint.hpp"

#include "engine/scene/node.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

Hint::Hint(HintAnimator& animator, const UISoundsPackData& uiSoundsPackData)
    : RenderedObjectBase({&animator.SpineRenderer()}), _animator(animator), uiSoundsPackData(uiSoundsPackData) {}

void Hint::Show(const TouchableObjectBase& target, HintAnimations animation) {
    GetNode().SetPosition(target.GetCenterPosition());
    GetNode().SetActive(true);
    PlaySound(UISounds::HintShow, uiSoundsPackData);
    _animator.PlayAnimation(animation, 0, true);
    _target = target;
}

void Hint::Hide() {
    _target = nullptr;
    GetNode().SetActive(false);
}

void Hint::TryHide(const TouchableObjectBase& target) {
    // Addresses are compared, so once Show has moved the hand to another object, a late call for
    // the earlier one leaves it alone.
    if (_target == &target) {
        Hide();
    }
}

bool Hint::IsShown() const {
    return GetNode().IsActiveSelf();
}

} // namespace lumbrook::hub
