/*
 * Assembles a hub scene under one root node: first the area's scenery, then the camera, UI, grid,
 * managers and hub objects, and last the area's own hub manager, which receives those parts in one
 * definition. The areas share the building of the parts and differ in their scenery, their manager
 * class and what their plan and balance data say. Parts that others depend on are built early and
 * handed on, such as the claw, which both the house and the sequences use.
 */
#include "game/hub/world/root/hub_scene_layout.hpp"

#include "engine/ui/canvas.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/characters_layout.hpp"
#include "game/hub/toys/sequences/sequences_layout.hpp"
#include "game/hub/toys/toys_layout.hpp"
#include "game/hub/ui/hub_ui_layout.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/decorations/decorations_layout.hpp"
#include "game/hub/world/food/feeding_station_layout.hpp"
#include "game/hub/world/grid/grid_layout.hpp"
#include "game/hub/world/house/house_layout.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "game/hub/world/root/area_hub_managers.hpp"
#include "game/hub/world/scenery/scenery_layout.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "game/hub/world/stage/stage_layout.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// What the vending machine shows: a capsule and the shop's foods.
std::vector<Sprite> ShopGoods(HubAreaType area) {
    // The capsule goes in first, so the list has an entry even if the balance offers no food. The
    // foods follow in the balance's order.
    std::vector<Sprite> goods{"hub/props/vending_capsule"};
    for (const FoodTypes food : BalanceOf(area).availableFoods) {
        goods.emplace_back(FoodCatalogue().FoodMap().at(food).Sprite());
    }
    return goods;
}

HubObjectsManager& BuildHubObjects(Node& root, HubAreaType area, ClawController& claw, const Camera& camera) {
    const AreaPlan& plan = PlanOf(area);
    Node& node = root.AddChild("HubObjects");
    HubObjectsManager::Definition objects{.house = BuildHouse(node, area, claw, BalanceOf(area).spots),
                                          .feedingStation = BuildFeedingStation(node, area, camera),
                                          .vendingMachine =
                                              BuildVendingMachine(node, plan.vendingMachine, ShopGoods(area)),
                                          .occupiableObjectsData = {FoodSeatsData(area)}};
    // Only some plans place a tree. It goes into two lists: the built object into one, its type,
    // position and footprint into the other, where it follows the food seats as the second entry.
    if (plan.tree) {
        const Vec3 position = stage::OnGround(*plan.tree);
        const Footprint trunk{.restrictedArea = {-2, -1.2F, 4, 2}, .numberOfNonWalkableRows = 1};
        objects.occupiableObjects.push_back(&BuildSakuraTree(node, position));
        OccupiableObjectData& tree = objects.occupiableObjectsData.emplace_back(
            OccupiableObjectData{.type = OccupiableObjectType::SakuraTree, .position = position});
        // Set through the reference that emplace_back returned, so the entry in the list itself
        // gets the footprint.
        tree.SetFootprint(trunk);
    }
    return node.Add<HubObjectsManager>(objects);
}

HubManagerBase::Definition BuildParts(Node& root, HubAreaType area) {
    // These four come before the definition because its entries take them: the input manager needs
    // the camera, the UI's canvas and the fade, and the hub objects need the claw and the camera.
    // The entries of a braced list are evaluated from top to bottom, so their order is also the
    // order of building.
    CameraMove& camera = BuildCamera(root, PlanOf(area).centerX);
    WorldFade& worldFade = BuildWorldFade(root, camera);
    ClawController& claw = BuildHubClaw(root);
    UIManager& ui = BuildHubUI(root, camera.Camera());
    return {.areaType = area,
            .gameCamera = camera,
            .worldFade = worldFade,
            .inputManager = root.AddChild("Input").Add<InputManager>(camera, ui.MainCanvas(), worldFade),
            .uiManager = ui,
            .gridSystem = BuildGrid(root, area),
            .pomblesManager = BuildPomblesManager(root),
            .toysManager = BuildToysManager(root, area),
            .hubObjectsManager = BuildHubObjects(root, area, claw, camera.Camera()),
            .sequencesManager = BuildSequenceManager(root, area, claw),
            .fxManager = root.AddChild("Effects").Add<HubAreaEffectManager>(),
            .decorationsManager = BuildDecorationsManager(root, area),
            .hint = BuildHint(root)};
}

} // namespace

void BuildHubScene(Node& root, HubAreaType area) {
    // First of all, since even the builders read the current area's saved data and skins.
    PlayerData().SetCurrentArea(area);
    // BuildParts is an argument of Add, so the parts are complete before the manager is
    // constructed. A new area needs a case of its own, or its root would stay empty.
    switch (area) {
    case HubAreaType::Home:
        BuildHomeScenery(root);
        root.Add<HomeHubManager>(BuildParts(root, area));
        break;
    case HubAreaType::Yard:
        BuildYardScenery(root);
        root.Add<YardHubManager>(BuildParts(root, area));
        break;
    case HubAreaType::Beach:
        BuildBeachScenery(root);
        root.Add<BeachHubManager>(BuildParts(root, area));
        break;
    }
}

} // namespace lumbrook::hub
