/*
 * Declares the builder that assembles the inventory popup under a given parent.
 */
#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::hub {

class InventoryPopup;

InventoryPopup& BuildInventoryPopup(engine::ui::Parent parent);

} // namespace lumbrook::hub
