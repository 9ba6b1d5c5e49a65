#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// A piece of food, won into the inventory.
class Food final : public ItemOfKind<FoodTypes> {
public:
    using ItemOfKind::ItemOfKind;

    FoodTypes FoodType() const { return KindOfItem(); }
};

} // namespace lumbrook::claw
