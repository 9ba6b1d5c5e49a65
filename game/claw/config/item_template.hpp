#pragma once

#include "engine/storage/record.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/ease.hpp"

#include <string>

namespace lumbrook::claw {

/// Prizes are shown in this order.
ENGINE_ENUM(ItemType, BonusEnergy, PowerUp, Egg, Material, Food, Diamond, Coin, Balloon, PremiumEnergy);
ENGINE_ENUM(ItemSize, Big, Medium, Small);
ENGINE_ENUM(BalloonTypes, Yellow, Pink, WaterBalloon);

constexpr bool IsItemUnique(ItemSize size) {
    return size == ItemSize::Big;
}

/// Such an item acts at once, and never enters the inventory.
constexpr bool IsItemPowerUp(ItemType type) {
    return type == ItemType::BonusEnergy || type == ItemType::PowerUp;
}

/// What an item of the machine is made from.
struct ItemTemplate {
    /// The name of its kind of Pomble, food, claw or balloon, or else of its type.
    std::string key;
    ItemType type = ItemType::Coin;
    ItemSize size = ItemSize::Small;
    /// None for an egg, which is a rig.
    std::string sprite;
    float artScale = 1;
    float radius = 0.5f;
    float mass = 1;
    engine::Seconds hideTime = 0.3f;
    engine::Ease hideEase = engine::Ease::InBack;
    /// Only things to collect and things in the way tell of their contacts.
    std::string tag = "Collectable";

    ENGINE_RECORD(type, size, sprite, artScale, radius, mass, hideTime, hideEase, tag)
};

} // namespace lumbrook::claw
