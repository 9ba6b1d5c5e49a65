#include "game/hub/ui/tutorials/tutorial_factories.hpp"

#include "game/hub/ui/tutorials/buttons/claw_button_tutorial.hpp"
#include "game/hub/ui/tutorials/buttons/map_button_tutorial.hpp"
#include "game/hub/ui/tutorials/buttons/shop_unlock_tutorial.hpp"
#include "game/hub/ui/tutorials/world/area_unlock_tutorials.hpp"
#include "game/hub/ui/tutorials/world/food_tutorial.hpp"
#include "game/hub/ui/tutorials/world/gift_unbox_tutorial.hpp"
#include "game/hub/ui/tutorials/world/hatch_tutorials.hpp"
#include "game/hub/ui/tutorials/world/house_upgrade_tutorial.hpp"
#include "game/hub/ui/tutorials/world/merge_tutorials.hpp"
#include "game/hub/ui/tutorials/world/toy_energy_tutorial.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

namespace {

template <class... Tutorials>
TutorialList ListOf(std::unique_ptr<Tutorials>... tutorials) {
    TutorialList list;
    (list.push_back(std::move(tutorials)), ...);
    return list;
}

} // namespace

TutorialList HomeTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(std::make_unique<HomeAreaUnlockTutorial>(_services, _services.house.GetInitialCapsuleSpots()),
                  std::make_unique<ShopUnlockTutorial>(_services, 2),
                  std::make_unique<ClawButtonTutorial>(_services, _initialEnergyAccumulation),
                  std::make_unique<HatchTutorial>(_services), std::make_unique<MergeAdultTutorial>(_services),
                  std::make_unique<MergeBlobTutorial>(_services),
                  std::make_unique<MergeRecurrentTutorial>(_services, _charactersData),
                  std::make_unique<ToyEnergyTutorial>(_services), std::make_unique<FoodTutorial>(_services),
                  std::make_unique<GiftUnboxTutorial>(_services), std::make_unique<HatchRecurrentTutorial>(_services),
                  std::make_unique<MapButtonTutorial>(_services, HubAreaType::Home, PombleType::Bubbles));
}

TutorialList YardTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(std::make_unique<YardAreaUnlockTutorial>(_services, _services.house.GetInitialCapsuleSpots(),
                                                           _services.uiManager),
                  std::make_unique<ShopUnlockTutorial>(_services, 1),
                  std::make_unique<MapButtonTutorial>(_services, HubAreaType::Yard, PombleType::Cloudy),
                  std::make_unique<HouseUpgradeTutorial>(_services));
}

TutorialList BeachTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(std::make_unique<BeachAreaUnlockTutorial>(_services, _services.house.GetInitialCapsuleSpots()),
                  std::make_unique<ShopUnlockTutorial>(_services, 1));
}

} // namespace lumbrook::hub
