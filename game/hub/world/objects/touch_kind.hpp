#pragma once

#include "engine/input/collider.hpp"

#include <string_view>

namespace lumbrook::hub {

/// The collider layer and tag by which touches and drops recognise a kind of object.
struct TouchKind {
    int layer = 0;
    std::string_view tag;
};

namespace touch {

inline constexpr int CHARS_LAYER = 8;
inline constexpr int TOYS_LAYER = 9;
inline constexpr int GIFT_BOX_LAYER = 10;

/// Characters and capsules.
inline constexpr TouchKind CHARACTER{CHARS_LAYER, "Character"};
inline constexpr TouchKind FOOD{CHARS_LAYER, "Food"};
inline constexpr TouchKind REWARD_BOX{GIFT_BOX_LAYER, "RewardBox"};
inline constexpr TouchKind GIFT_BOX{GIFT_BOX_LAYER, "GiftBox"};
inline constexpr TouchKind OCCUPIABLE_OBJECT{TOYS_LAYER, "OccupiableObject"};
inline constexpr TouchKind CAPSULE_SPOT{TOYS_LAYER, "InteractionSpot"};
inline constexpr TouchKind HOUSE{TOYS_LAYER, "House"};
inline constexpr TouchKind VENDING_MACHINE{TOYS_LAYER, "VendingMachine"};
inline constexpr TouchKind FEEDING_STATION{TOYS_LAYER, "FeedingStation"};

} // namespace touch

// A touch collider goes on the same node as its object's component. Centres and sizes are in that node's plane.
engine::SphereCollider& AddTouchSphere(engine::Node& node, TouchKind kind, engine::Vec2 center, float radius);
engine::CapsuleCollider& AddTouchCapsule(engine::Node& node, TouchKind kind, engine::Vec2 center, float radius,
                                         float length, engine::Axis axis);
engine::BoxCollider& AddTouchBox(engine::Node& node, TouchKind kind, engine::Vec2 center, engine::Vec2 size);

} // namespace lumbrook::hub
