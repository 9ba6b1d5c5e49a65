#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/toys/base/toy_states_manager_base.hpp"

#include <type_traits>

namespace lumbrook::hub {

struct RiggedToyDefinition {
    ToyDefinition toy;
    engine::SkeletonRenderer& skeleton;
};

/// A toy with a rig, whose animations are named by an enumeration and played by the toy's own animator class.
template <class TSpineAnimator, class TAnimationDataHolder, class TAnimationData, class TAnimationTypes, class TStates>
class ToySpineAnimatorBase : public ToyStatesManagerBase<TStates>,
                             public ISpineSkeletonAnimatorHolder<TAnimationTypes> {
    static_assert(std::is_base_of_v<SpineSkeletonAnimatorBase<TAnimationDataHolder, TAnimationData, TAnimationTypes>,
                                    TSpineAnimator>);

public:
    explicit ToySpineAnimatorBase(const RiggedToyDefinition& definition)
        : ToyStatesManagerBase<TStates>(definition.toy),
          animator(definition.skeleton.GetNode().template Add<TSpineAnimator>(definition.skeleton)) {}

    TSpineAnimator& Animator() const override { return animator; }

private:
    TSpineAnimator& animator;
};

} // namespace lumbrook::hub
