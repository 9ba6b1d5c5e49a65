#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

class ClawController;
class VendingMachineController;

/// With no offset, the claw holds an object of this height by its top.
inline constexpr float CLAW_GRIP_HEIGHT = 2;

ClawController& BuildHubClaw(engine::Node& parent);
/// It is inactive until its `Init`.
VendingMachineController& BuildVendingMachine(engine::Node& parent, engine::Vec2 place,
                                              std::vector<engine::Sprite> goods);

/// The sprite of a prop that each area has in a look of its own.
std::string PropSprite(std::string_view thing, HubAreaType area);

} // namespace lumbrook::hub
