/*
 * Builds the set of lessons for each hub area. Each factory passes the references it holds to the
 * lesson constructors and adds the area's own settings, such as the number of kinds that opens the
 * shop or the kind that unlocks the map. `ListOf` gathers the differently typed lessons into one
 * list that owns them. Every call creates new lessons, so progress kept inside a lesson, such as a
 * shop stage or an idle time, starts afresh.
 */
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

// Takes each lesson as its own pointer type and converts it to a base pointer on insertion. A
// braced vector initializer would not work, because its elements are const and a `unique_ptr`
// cannot be moved out of them.
template <class... Tutorials>
TutorialList ListOf(std::unique_ptr<Tutorials>... tutorials) {
    // The fold over the comma operator inserts from left to right, so the list keeps the order
    // written at the call. The constructors themselves may run in another order, since C++ does
    // not fix the order in which arguments are evaluated; no lesson may rely on one listed before
    // it having been built.
    TutorialList list;
    (list.push_back(std::move(tutorials)), ...);
    return list;
}

} // namespace

// The capsule spots are read from the house during this call, not when the factory is built, so
// the house must be ready to answer by then. The shop requirement of 2 is met by two adult kinds,
// or by one adult kind and any blob. The map becomes due with an adult Bubbles, or with a Bubbles
// blob and two adult kinds.
TutorialList HomeTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(
        std::make_unique<HomeAreaUnlockTutorial>(house.GetInitialCapsuleSpots()),
        std::make_unique<ShopUnlockTutorial>(uiManager, inputManager, sequenceManager, 2),
        std::make_unique<ClawButtonTutorial>(uiManager, inputManager, sequenceManager, initialEnergyAccumulation),
        std::make_unique<HatchTutorial>(camera, worldFade, house, uiManager, hint),
        std::make_unique<MergeAdultTutorial>(camera, worldFade, pomblesManager, hint, occupiableObjectsMediator,
                                             uiManager),
        std::make_unique<MergeBlobTutorial>(camera, worldFade, pomblesManager, hint, occupiableObjectsMediator,
                                            uiManager),
        std::make_unique<MergeRecurrentTutorial>(camera, worldFade, pomblesManager, hint, occupiableObjectsMediator,
                                                 uiManager, charactersData),
        std::make_unique<ToyEnergyTutorial>(occupiableObjectsMediator, pomblesManager, uiManager, worldFade, camera,
                                            hint, inputManager, sequenceManager),
        std::make_unique<FoodTutorial>(occupiableObjectsMediator, pomblesManager, uiManager, worldFade, camera, hint,
                                       inputManager, sequenceManager),
        std::make_unique<GiftUnboxTutorial>(occupiableObjectsMediator, camera, uiManager, inputManager, sequenceManager,
                                            worldFade, hint),
        std::make_unique<HatchRecurrentTutorial>(camera, worldFade, house, uiManager, hint, pomblesManager),
        std::make_unique<MapButtonTutorial>(uiManager, inputManager, sequenceManager, HubAreaType::Home,
                                            PombleType::Bubbles));
}

// A shop requirement of 1 is met by a single blob, with no adult at all. The map rule is the same
// as in Home, but looks at the Yard's own characters and at Cloudy.
TutorialList YardTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(std::make_unique<YardAreaUnlockTutorial>(house.GetInitialCapsuleSpots(), uiManager),
                  std::make_unique<ShopUnlockTutorial>(uiManager, inputManager, sequenceManager, 1),
                  std::make_unique<MapButtonTutorial>(uiManager, inputManager, sequenceManager, HubAreaType::Yard,
                                                      PombleType::Cloudy),
                  std::make_unique<HouseUpgradeTutorial>(camera, uiManager, inputManager, sequenceManager, worldFade,
                                                         hint, house));
}

// There is no map lesson in this list, so nothing here enables the map; the shop opens under the
// same requirement of 1 as in the Yard.
TutorialList BeachTutorialFactory::CreateAndGetTutorials() const {
    return ListOf(std::make_unique<BeachAreaUnlockTutorial>(house.GetInitialCapsuleSpots()),
                  std::make_unique<ShopUnlockTutorial>(uiManager, inputManager, sequenceManager, 1));
}

} // namespace lumbrook::hub
