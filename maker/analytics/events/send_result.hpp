#pragma once

#include "engine/core/enum_names.hpp"

#include <functional>

namespace quillora::pulse {

// The game gets these as numbers. Success means accepted for sending: the service's answer is never looked at.
ENGINE_ENUM(SendResult, Success, SuccessTrimmed, FailedSessionTooLong, FailedEventTypeDisabled,
            FailedEventConfigDoesNotExist, FailedEventDisabled, FailedEventPercentage, FailedEventTrackLimitsReached,
            FailedThrottleLimitsReached, FailedParameterCountExceeded);

using SendResultAction = std::function<void(SendResult)>;

} // namespace quillora::pulse
