#pragma once

#include "engine/input/collider.hpp"
#include "game/foundation/utils/global_tags.hpp"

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
inline constexpr TouchKind CHARACTER{CHARS_LAYER, GlobalTags::CHARACTER};
inline constexpr TouchKind FOOD{CHARS_LAYER, GlobalTags::FOOD_ITEM};
inline constexpr TouchKind REWARD_BOX{GIFT_BOX_LAYER, GlobalTags::REWARD_BOX};
inline constexpr TouchKind GIFT_BOX{GIFT_BOX_LAYER, GlobalTags::GIFTBOX};
inline constexpr TouchKind OCCUPIABLE_OBJECT{TOYS_LAYER, GlobalTags::OCCUPIABLE_OBJECT};
inline constexpr TouchKind CAPSULE_SPOT{TOYS_LAYER, GlobalTags::INTERACTION_SPOT};
inline constexpr TouchKind HOUSE{TOYS_LAYER, GlobalTags::HOUSE};
inline constexpr TouchKind VENDING_MACHINE{TOYS_LAYER, GlobalTags::VENDING_MACHINE};
inline constexpr TouchKind FEEDING_STATION{TOYS_LAYER, GlobalTags::FEEDING_STATION};

} // namespace touch

// A touch collider goes on the same node as its object's component. Centres and sizes are in that node's plane.
engine::SphereCollider& AddTouchSphere(engine::Node& node, TouchKind kind, engine::Vec2 center, float radius);
engine::CapsuleCollider& AddTouchCapsule(engine::Node& node, TouchKind kind, engine::Vec2 center, float radius,
                                         float length, engine::Axis axis);
engine::BoxCollider& AddTouchBox(engine::Node& node, TouchKind kind, engine::Vec2 center, engine::Vec2 size);

} // namespace lumbrook::hub
