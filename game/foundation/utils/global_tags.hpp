#pragma once

#include <string_view>

/// The tags that the scenes give to colliders. The first seven are the engine's own.
namespace lumbrook::GlobalTags {

inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view RESPAWN = "Respawn";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view EDITOR_ONLY = "EditorOnly";
inline constexpr std::string_view MAIN_CAMERA = "MainCamera";
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view GAME_CONTROLLER = "GameController";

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
