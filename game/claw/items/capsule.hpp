#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// An egg of one kind of Pomble, drawn with its rig in the skin of its area.
class Capsule final : public ItemOfKind<PombleType> {
public:
    using ItemOfKind::ItemOfKind;

    PombleType GetPombleType() const { return KindOfItem(); }
};

} // namespace lumbrook::claw
