/*
 * Places one looping hand on a target and remembers whose hint it is. The position is taken once,
 * so the hand does not follow a moving target.
 */
#include "game/foundation/ui/hints/hint_map.hpp"

#include "engine/scene/node.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook {

using namespace engine;

HintMap::HintMap(int sortingOrder, const UISoundsPackData& uiSoundsPackData)
    : _animator(GetNode().Add<HintSpineAnimator>(GetNode().Add<SkeletonRenderer>(HINT_RIG))),
      _uiSoundsPackData(uiSoundsPackData) {
    _animator.SpineRenderer().SetSortingOrder(sortingOrder);
    GetNode().SetActive(false);
}

void HintMap::Show(Node& target, HintAnimations animation) {
    _target = target;
    GetNode().SetPosition(target.Position());
    GetNode().SetActive(true);
    PlaySound(UISounds::HintShow, _uiSoundsPackData);
    _animator.PlayAnimation(animation, 0, true);
}

void HintMap::TryHide(const Node& target) {
    // After Show for A and then B, a late TryHide for A leaves B's hint up.
    if (_target == &target) {
        Hide();
    }
}

void HintMap::Hide() {
    _target = nullptr;
    GetNode().SetActive(false);
}

} // namespace lumbrook
