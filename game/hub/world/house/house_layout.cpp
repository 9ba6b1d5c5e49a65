/*
 * Puts together an area's house: the building's parts sorted by stage, the inventory chest, and a
 * row of spots with one capsule each. BuildHouse leads, with one Builder making each part of the
 * building and the chest and collecting their renderers, which then go into the house's
 * definition. The spots and capsules are added to that definition in the same order, so that an
 * index means the same place in both lists. Last, the area's plan and kind choose which controller
 * takes the definition.
 */
#include "game/hub/world/house/house_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/text/world_text.hpp"
#include "game/foundation/effects/shadow.hpp"
#include "game/hub/world/beach/dj_show_layout.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/home_house_controller.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float HOUSE_Z = 14.6F;
constexpr float SPOT_Z = 13;
constexpr float SPOT_SPACING = 1.72F;
// BuildStages makes as many stages as there are spots, since each open spot is worth one stage;
// change both together. Being odd, the count also puts a spot in the very middle.
constexpr int SPOT_COUNT = 5;
/// A new house stands on two spots; the claw builds each further stage.
constexpr int STARTING_CAPSULE_SPOTS = 2;
constexpr float CAPSULE_SCALE = 1.15F;
constexpr float WING_X = 3.05F;
constexpr Color LABEL_COLOR = Color::Hex(0x6950b8);

/// Adds the parts of one house, each as a node of its own for the claw to carry.
class Builder {
public:
    Builder(Node& parent, std::string_view folder, float centerX)
        : _parent(parent), _folder(folder), _centerX(centerX) {}

    /// `at` is on the face of the house, with a negative z nearer. A sprite with no folder is the area's own.
    HouseUpgradeObject Part(const std::string& sprite, Vec3 at) {
        // At home "house_base" becomes "hub/home/house_base", while "hub/props/chest" stays as it
        // is. The node is named after the last piece of the path.
        const std::string path = sprite.starts_with("hub/") ? sprite : fmt::format("{}/{}", _folder, sprite);
        // Height and depth follow the view's axes rather than the world's: y lifts the part on the
        // screen, and a small z changes what it is drawn in front of.
        const Vec3 foot = Vec3(_centerX + at.x, 0, HOUSE_Z) + stage::SCREEN_UP * at.y + stage::VIEW_FORWARD * at.z;
        Node& node = stage::Stand(_parent, path.substr(path.rfind('/') + 1), foot);
        auto& renderer = node.Add<SpriteRenderer>(Sprite(path));
        _renderers.push_back(&renderer);

        const float height = renderer.GetSprite().Max().y / ART_UNITS_PER_WORLD_UNIT;
        // The shadow hangs on the parent, not on the part, and follows it by reference, so it is
        // not simply lifted along with the part.
        auto& shadow =
            _parent.AddChild("PartShadow").Add<Shadow>(Shadow::Definition{.followObject = node, .maxScale = {2, 1.2F}});
        // The claw's grip is measured from the part's foot and lies CLAW_GRIP_HEIGHT below the
        // sprite's top, so taller parts are held higher.
        return {&node, &shadow, stage::SCREEN_UP * (height - CLAW_GRIP_HEIGHT)};
    }

    const std::vector<Sortable*>& Renderers() const { return _renderers; }

private:
    Node& _parent;
    std::string_view _folder;
    float _centerX;
    std::vector<Sortable*> _renderers;
};

std::string_view FolderOf(HubAreaType area) {
    constexpr std::array FOLDERS{"hub/home", "hub/yard", "hub/beach"};
    // The area's enum value is the index, so the folders must keep the enum's order. A value
    // beyond the list throws.
    return FOLDERS.at(static_cast<std::size_t>(area));
}

HouseStages::Definition BuildStages(Builder& builder, HubAreaType area) {
    HouseStages::Definition stages;
    const HouseUpgradeObject base = builder.Part("house_base", {0, 0, 0});
    if (area == HubAreaType::Home) {
        const HouseUpgradeObject chimney = builder.Part("house_chimney", {1.4F, 3.05F, 0.02F});
        // The smoke is a child of the chimney and so travels with it.
        AddParticles(*chimney.graphic, "Smoke", "hub/chimney_smoke", {}, {0, 1, 0.01F});
        // An entry lists the parts that arrive, then the parts that they replace. Here stage 2
        // only adds the chimney, so the first part of entry 1 is not the building; this is why
        // home's controller always takes entry 0.
        stages.houseStageGraphics = {{{base}}, {{chimney}}};
    } else {
        const HouseUpgradeObject first = builder.Part("house_first", {0, 0, 0});
        // Stage 2 swaps the first building for the base. The main building is thus the first part
        // of entry 0, then of entry 1, as the controller's default indices expect.
        stages.houseStageGraphics = {{{first}}, {{base}, {first}}};
    }
    // A pile of crates waits where each wing will stand.
    for (const auto& [wing, x] : {std::pair("house_left", -WING_X), {"house_right", WING_X}}) {
        // Stage 3 brings the left wing and stage 4 the right, each in place of its own crates.
        stages.houseStageGraphics.push_back(
            {{builder.Part(wing, {x, 0.02F, 0.03F})}, {builder.Part("hub/props/crates", {x, 0.1F, 0.03F})}});
    }
    stages.houseStageGraphics.push_back({{builder.Part("house_top", {0, 3.84F, -0.02F})}});
    return stages;
}

CapsuleSpot& BuildSpot(Node& parent, std::string_view folder, Vec3 position) {
    Node& node = stage::Stand(parent, "CapsuleSpot", position);
    Node& visual = node.AddChild("Visual");
    // The seat and the sign share one place under the same visual, and the spot shows one or the
    // other according to its lock.
    Node& platform = AddSprite(visual, "Platform", {.sprite = fmt::format("{}/capsule_seat", folder)}).GetNode();
    Node& sign = AddSprite(visual, "PriceSign", {.sprite = "hub/props/price_sign"}).GetNode();
    // The icon and the price are children of the sign, so they vanish with it when the spot is
    // unlocked.
    auto& icon =
        AddSprite(sign, "Icon", {.sprite = "icons/material", .order = 1, .size = Vec2(0.5F)}, {-0.38F, -0.19F, 0});
    auto& price = AddWorldText(sign, "Price", {.style = {.fontSize = 42}, .order = 1}, {0.24F, -0.19F, 0});
    return node.Add<CapsuleSpot>(CapsuleSpot::Definition{
        {AddTouchBox(node, touch::CAPSULE_SPOT, {0, 0.3F}, {1.6F, 1.6F}), visual}, sign, platform, price, icon});
}

Timer& BuildTimer(Node& capsule) {
    Node& node = capsule.AddChild("Timer", {0, -0.4F, 0});
    // Orders 3 to 6 stack the timer from back to icon, all above the capsule's rig at 2.
    AddSprite(node, "Back", {.sprite = "hub/props/timer_back", .order = 3});
    auto& fill = AddSprite(node, "Fill", {.sprite = "hub/props/timer_fill", .order = 4});
    fill.SetFillMethod(FillMethod::FromLeft);
    auto& text = AddWorldText(node, "Time",
                              {.color = LABEL_COLOR, .style = {.fontSize = 36, .outline = {.width = 4}}, .order = 5});
    Node& adIcon = AddSprite(node, "AdIcon", {.sprite = "hub/props/timer_ad", .order = 6}, {0.58F, 0.38F, 0}).GetNode();
    return node.Add<Timer>(Timer::Definition{text, fill, adIcon});
}

CapsuleController& BuildCapsule(Node& parent, int spotId, Vec3 spotPosition) {
    // TrySetCapsule sets this same position again, but a reservation asks for the capsule's centre
    // before that, so it has to be right from the start.
    Node& node = stage::Stand(parent, "Capsule", spotPosition - stage::VIEW_FORWARD * 0.02F);
    // Each spot has its capsule built in advance, so it starts out hidden.
    node.SetActive(false);
    Node& body = node.AddChild("Body");
    // Only the body is scaled; the colliders, timer and arrow hang on the node and keep their own
    // sizes.
    body.SetLocalScale(CAPSULE_SCALE);
    auto& rig = body.Add<SkeletonRenderer>("cast/capsule");
    rig.SetSortingOrder(2);
    // The sphere covers the body, and the box below it takes touches around the timer as well.
    return node.Add<CapsuleController>(CapsuleController::Definition{
        .collider = AddTouchSphere(node, touch::CHARACTER, {0, 0.7F}, 0.8F),
        .additionalCollider = AddTouchBox(node, touch::CHARACTER, {0, -0.25F}, {1.5F, 0.8F}),
        .capsuleTimer = BuildTimer(node),
        .hintArrow = &AddSprite(node, "HintArrow", {.sprite = "hub/props/hint_arrow", .order = 3}, {0, 1.55F, 0}),
        .glow = AddParticles(node, "Glow", "hub/capsule_glow", {.order = 1, .playOnActivate = false}, {0, 0.7F, 0}),
        .shadow = AddSprite(node, "Shadow", {.sprite = "hub/props/ground_shadow", .size = Vec2(1.1F, 0.34F)}),
        .animator = body.Add<CapsuleSpineAnimator>(rig),
        .spotId = spotId});
}

} // namespace

HouseController& BuildHouse(Node& parent, HubAreaType area, ClawController& claw, const std::vector<SpotData>& spots) {
    const AreaPlan& plan = PlanOf(area);
    Node& estate = parent.AddChild("Estate");
    Builder builder(estate, FolderOf(area), plan.centerX);
    HouseStages::Definition stages = BuildStages(builder, area);
    // The chest goes through the builder for its shadow and its renderer, but belongs to no stage.
    Node& chest = *builder.Part("hub/props/chest", {1.1F, -0.22F, -0.1F}).graphic;

    Node& node = stage::Stand(estate, "House", {plan.centerX, 0, HOUSE_Z});
    // Filled in after the last part is built, so that the renderer list holds the chest as well as
    // the building.
    HouseController::Definition house{
        .object = {AddTouchBox(node, touch::HOUSE, {0, 1.6F}, {7.6F, 4.4F}), node, builder.Renderers()},
        .stages = std::move(stages),
        .clawManager = claw,
        // Our buildings are drawn at their resting size.
        .buildingBaseScale = 1,
        .startingCapsuleSpots = STARTING_CAPSULE_SPOTS,
        .capsuleSpots = {},
        .capsules = {},
        .spotsData = {spots},
        .inventoryVisual = {&chest},
        .inventoryTarget = chest};
    for (int spotId = 0; spotId < SPOT_COUNT; ++spotId) {
        // Ids 0 to 4 give -2 to 2, so the row runs from 3.44 left of the area's centre to 3.44
        // right of it.
        const int fromMiddle = spotId - SPOT_COUNT / 2;
        const Vec3 position{plan.centerX + SPOT_SPACING * static_cast<float>(fromMiddle), 0, SPOT_Z};
        house.capsuleSpots.push_back(&BuildSpot(estate, FolderOf(area), position));
        house.capsules.push_back(&BuildCapsule(estate, spotId, position));
    }

    // The booth is asked about first, so a plan that has one gets the beach controller whatever
    // its area.
    if (plan.djBooth) {
        return node.Add<BeachHouseController>(house, BuildDJShow(estate, plan));
    }
    if (area == HubAreaType::Home) {
        return node.Add<HomeHouseController>(house);
    }
    return node.Add<HouseController>(house);
}

} // namespace lumbrook::hub
