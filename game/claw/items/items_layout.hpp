#pragma once

#include "game/claw/config/game_config.hpp"

#include <optional>

namespace lumbrook::claw {

class ItemBase;
class ItemBubble;

/// A node named after the key, at a place in the world. An egg looks as it does in `areaOverride`, or else in the
/// current area.
ItemBase& BuildItem(engine::Node& parent, const ItemTemplate& item, engine::Vec3 position,
                    const ItemPhysicsConfig& physics, std::optional<HubAreaType> areaOverride = {});

/// An empty bubble.
ItemBubble& BuildItemBubble(engine::Node& parent, engine::Vec3 position);

} // namespace lumbrook::claw
