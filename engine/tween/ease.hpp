#pragma once

#include "engine/core/enum_names.hpp"

namespace engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

inline constexpr float DEFAULT_OVERSHOOT = 1.70158F;

/// The eased progress at `t`, which is not clamped. `overshoot` is the back eases' overshoot and the elastic eases'
/// amplitude; `period` is the elastic eases' period as a share of the whole (0 for the usual one).
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT, float period = 0);

} // namespace engine
