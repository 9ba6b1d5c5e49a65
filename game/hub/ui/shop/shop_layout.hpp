/*
 * Declares a builder that takes a UI parent and returns a shop popup by reference.
 */
#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::hub {

class CapsuleShopPopup;

CapsuleShopPopup& BuildShopPopup(engine::ui::Parent parent);

} // namespace lumbrook::hub
