#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// Brings the claw that it shows into play when it is won big. It glows.
class PowerUp final : public ItemOfKind<ClawType> {
public:
    using ItemOfKind::ItemOfKind;

    ClawType GetClawType() const { return KindOfItem(); }
};

} // namespace lumbrook::claw
