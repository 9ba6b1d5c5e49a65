/*
 * Keeps the collider tags as compile-time constants, so that code refers to one spelling of each.
 * The views point at string literals, which live as long as the program.
 */
#pragma once

#include <string_view>

namespace lumbrook {

/// The tags that the scenes give to colliders. The first seven are the engine's own.
class GlobalTags {
public:
    GlobalTags() = delete;

    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";

    // Each value must match the scenes' tag exactly, including case, as comparing string views is
    // case-sensitive: GIFTBOX stands for "GiftBox".
    static constexpr std::string_view COLLECTABLE = "Collectable";
    static constexpr std::string_view BLOCKER = "Blocker";
    static constexpr std::string_view CHARACTER = "Character";
    static constexpr std::string_view OCCUPIABLE_OBJECT = "OccupiableObject";
    static constexpr std::string_view INTERACTION_SPOT = "InteractionSpot";
    static constexpr std::string_view GIFTBOX = "GiftBox";
    static constexpr std::string_view HOUSE = "House";
    static constexpr std::string_view VENDING_MACHINE = "VendingMachine";
    // The tag is shorter than the constant's name, so look for "Food" in the scenes.
    static constexpr std::string_view FOOD_ITEM = "Food";
    static constexpr std::string_view REWARD_BOX = "RewardBox";
    static constexpr std::string_view FEEDING_STATION = "FeedingStation";
};

} // namespace lumbrook
