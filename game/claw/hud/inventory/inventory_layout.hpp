#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::claw {

class Inventory;
class InventoryButton;

/// A basket in the top right corner, "InventoryButton".
InventoryButton& BuildInventoryButton(engine::ui::Parent parent);
Inventory& BuildInventory(engine::ui::Parent parent);

} // namespace lumbrook::claw
