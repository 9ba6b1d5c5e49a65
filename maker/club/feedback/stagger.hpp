#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace quillora::subscription {

/// How far one of a row of buttons has popped in, with an overshoot, when the whole row is at `progress`.
/// The last starts first, and each earlier one a twentieth later.
inline float StaggeredPop(float progress, std::size_t index, std::size_t count, float overshoot) {
    constexpr float LAG = 0.05F;
    const float own = (progress - LAG * static_cast<float>(count - index)) / (1 - LAG * static_cast<float>(count));
    return engine::Evaluate(engine::Ease::OutBack, engine::Clamp01(own), overshoot);
}

} // namespace quillora::subscription
