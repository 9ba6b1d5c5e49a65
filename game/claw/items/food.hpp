#pragma once

#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// A piece of food, won into the inventory.
class Food final : public ItemBase {
public:
    template <class... Args>
    explicit Food(const ItemTemplate& itemTemplate, Args&&... args)
        : ItemBase(itemTemplate, std::forward<Args>(args)...), _foodType(KindOfItem<FoodTypes>(itemTemplate.key)) {}

    FoodTypes FoodType() const { return _foodType; }
    std::string Key() const override { return std::string(engine::NameOf(_foodType)); }

private:
    FoodTypes _foodType;
};

} // namespace lumbrook::claw
