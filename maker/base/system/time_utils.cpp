/*
 * Limits each frame step from above and then raises it to the smallest positive float. The lower
 * bound is applied last, so even a cap of 0 gives a positive step.
 */
#include "maker/base/system/time_utils.hpp"

#include "engine/time/time.hpp"
#include "maker/base/config/app_config.hpp"

#include <algorithm>
#include <limits>

namespace quillora {
namespace {

constexpr float SHORTEST_STEP = std::numeric_limits<float>::denorm_min();
// Used until the settings exist: a frame of 7 seconds then counts as 5.
constexpr float CAP_WITHOUT_CONFIG = 5;

} // namespace

float TimeUtils::capped_unscaled_delta_time() {
    return std::max(engine::Time::CappedDelta(), SHORTEST_STEP);
}

float TimeUtils::unscaled_delta_time() {
    const float cap = AppConfig::settings ? AppConfig::settings->unscaled_delta_time_cap : CAP_WITHOUT_CONFIG;
    return std::max(std::min(engine::Time::UnscaledDelta(), cap), SHORTEST_STEP);
}

} // namespace quillora
