#pragma once

#include <string_view>

/// The tags that the scenes give to colliders.
namespace lumbrook::GlobalTags {

inline constexpr std::string_view COLLECTABLE = "Collectable";
inline constexpr std::string_view BLOCKER = "Blocker";
inline constexpr std::string_view CHARACTER = "Character";
inline constexpr std::string_view OCCUPIABLE_OBJECT = "OccupiableObject";
inline constexpr std::string_view INTERACTION_SPOT = "InteractionSpot";
inline constexpr std::string_view GIFTBOX = "GiftBox";
inline constexpr std::string_view HOUSE = "House";
inline constexpr std::string_view VENDING_MACHINE = "VendingMachine";
inline constexpr std::string_view FOOD_ITEM = "Food";
inline constexpr std::string_view REWARD_BOX = "RewardBox";
inline constexpr std::string_view FEEDING_STATION = "FeedingStation";

} // namespace lumbrook::GlobalTags
