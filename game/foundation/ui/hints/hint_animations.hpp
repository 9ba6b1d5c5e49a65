#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"

namespace lumbrook {

ENGINE_ENUM(HintAnimations, Brush, Idle, Mash, Swipe, Tap);

/// The pointing hand, whose origin is its fingertip.
inline constexpr const char* HINT_RIG = "cast/hand";

using HintSpineAnimator = SpineAnimatorBase<HintAnimations>;

} // namespace lumbrook
