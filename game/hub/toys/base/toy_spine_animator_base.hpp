#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/toys/base/toy_sequence_base.hpp"

namespace lumbrook::hub {

struct RiggedToyDefinition {
    ToyDefinition toy;
    engine::SkeletonRenderer& skeleton;
};

/// A toy with a rig, whose animations are named by an enumeration.
template <class TAnimationTypes, class TStates>
class ToySpineAnimatorBase : public ToyStatesManagerBase<TStates>,
                             public ISpineSkeletonAnimatorHolder<TAnimationTypes> {
public:
    explicit ToySpineAnimatorBase(const RiggedToyDefinition& definition)
        : ToyStatesManagerBase<TStates>(definition.toy),
          _animator(
              definition.skeleton.GetNode().Add<SpineSkeletonAnimatorBase<TAnimationTypes>>(definition.skeleton)) {}

    SpineSkeletonAnimatorBase<TAnimationTypes>& Animator() const override { return _animator; }

private:
    SpineSkeletonAnimatorBase<TAnimationTypes>& _animator;
};

} // namespace lumbrook::hub
