#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook::hub {

/// What a reward came in. The house picks a capsule's hatch time by it.
ENGINE_ENUM(RewardContainerType, ClawGift = 0, ShopBag = 2);

} // namespace lumbrook::hub
