#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.hpp"

namespace quillora::subscription {

ENGINE_ENUM(SubscriptionButtonPlacement, none, intro);

/// From where the panel was opened, for the club's analytics.
class SubscriptionPlacement {
public:
    static inline SubscriptionButtonPlacement Placement = SubscriptionButtonPlacement::none;
    /// Names the opener.
    static inline std::optional<std::string> SubPlacement;

    static void SetPlacements(SubscriptionButtonPlacement placement, std::optional<std::string> subPlacement) {
        Placement = placement;
        SubPlacement = std::move(subPlacement);
    }
    static void ClearPlacements() { SetPlacements(SubscriptionButtonPlacement::none, std::nullopt); }
};

} // namespace quillora::subscription
