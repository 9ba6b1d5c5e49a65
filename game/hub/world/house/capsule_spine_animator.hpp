#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(CapsuleAnimations, Idle01, Idle02, Click01, Click02, Click03, Open, OpenFadeFast);

using CapsuleSpineAnimator = SpineSkeletonAnimatorBase<CapsuleAnimations>;

} // namespace lumbrook::hub
