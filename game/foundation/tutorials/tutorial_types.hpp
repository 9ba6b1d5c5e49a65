#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

ENGINE_ENUM(HubTutorials, AreaUnlock, ShopUnlock, ClawButtonTutorial, HatchTutorial, MergeBlobTutorial,
            ToyEnergyTutorial, MergeAdultTutorial, GiftUnboxTutorial, RecurrentHatchTutorial, MapButtonTutorial,
            RecurrentMergeTutorial, HouseUpgradeTutorial, FoodTutorial);

ENGINE_ENUM(ClawTutorials, GrabButtonTutorial);

ENGINE_ENUM(MapTutorials, FirstUseTutorial);

/// Where a completion is remembered: for the whole game, only until the scene is left, or for the current area.
ENGINE_ENUM(TutorialExecutionType, Normal, Recurrent, HubSpecific);

} // namespace lumbrook
