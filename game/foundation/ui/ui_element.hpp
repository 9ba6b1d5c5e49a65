#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

/// The popups and other elements of a scene's interface.
ENGINE_ENUM(UIElement, MaterialsBar, CoinsBar, ShopPopup, Battery, CollectionPopup, UnlockedObjectPopup, EnergyAdPopup,
            MaterialAdPopup, CoinsAdPopup, InventoryPopup, SkipTimePopup, MapButton, Buttons, PreregistrationPopup);

/// While the interface is hidden no popup opens.
ENGINE_ENUM(UIState, Visible, Hidden);

} // namespace lumbrook
