/*
 * Builds the node tree for the scripted sequences and returns the manager on top of it. The prize
 * box and the shop bag share DefineContainer, which lays out the back picture, the touch area and
 * a rim carrying places for capsules and food; each then adds its own front. The two controllers
 * are made next, each with a celebration area of its own, and the manager last, as it takes both.
 * The result still needs its Init before a sequence can play.
 */
#include "game/hub/toys/sequences/sequences_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/hub/characters/characters_layout.hpp"
#include "game/hub/toys/rewards/box_item.hpp"
#include "game/hub/toys/rewards/claw_reward_box.hpp"
#include "game/hub/toys/rewards/claw_reward_capsule.hpp"
#include "game/hub/toys/rewards/claw_reward_food.hpp"
#include "game/hub/toys/rewards/claw_shop_bag.hpp"
#include "game/hub/toys/sequences/claw_reward_sequence_controller.hpp"
#include "game/hub/toys/sequences/party_sequence_controller.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "game/hub/world/house/capsule_spine_animator.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Within a container the rewards peep out between its back and its front.
constexpr int BACK_ORDER = -3;
constexpr int CAPSULE_ORDER = -2;
// Food is drawn over the capsules, which are drawn over the container's back.
constexpr int FOOD_ORDER = -1;
constexpr float CAPSULE_SCALE = 0.8F;
constexpr float CAPSULE_HEIGHT = 1.2F;

/// From the middle of the container's rim.
constexpr Vec3 CAPSULE_PLACES[] = {{-0.62F, 0.32F, 0}, {0.62F, 0.32F, 0}, {0, 0.45F, 0}};
// Each place gets one ready-made item, so the lengths of these lists set how many there are: three
// capsules and five pieces of food in each container.
constexpr Vec3 FOOD_PLACES[] = {
    {-0.36F, 0.12F, 0}, {0.36F, 0.12F, 0}, {0, 0.08F, 0}, {-0.7F, 0.1F, 0}, {0.7F, 0.1F, 0}};

// The trail hangs from the item's node and so moves along with it.
Node& AddTrail(Node& item) {
    return AddParticles(item, "Trail", "toys/item_trail", {.order = -1}).GetNode();
}

BoxItem& AddCapsule(Node& place) {
    Node& node = place.AddChild("BoxCapsule");
    // The picture is lowered by half its scaled height, 1.2 * 0.8 / 2 = 0.48, so that the item's
    // node sits at the middle of a capsule whose picture stands on its origin.
    Node& picture = node.AddChild("Picture", {0, -CAPSULE_HEIGHT * CAPSULE_SCALE / 2, 0});
    picture.SetLocalScale(CAPSULE_SCALE);
    auto& skeleton = picture.Add<SkeletonRenderer>("cast/capsule");
    return node.Add<BoxCapsule>(AddTrail(node), CAPSULE_ORDER, picture.Add<CapsuleSpineAnimator>(skeleton));
}

BoxItem& AddFood(Node& place) {
    Node& node = place.AddChild("BoxFood");
    // The sprite is left unset here, as this function does not know which food will be shown.
    return node.Add<BoxFood>(AddTrail(node), FOOD_ORDER, AddSprite(node, "Picture", {}));
}

// One builder serves capsules and food: `Spawner` is the component to create and `addItem` makes a
// single item under its place. Items are stored in the order of `places`, so reordering a list
// also reorders the definition.
template <class Spawner>
Spawner& AddSpawner(Node& rim, std::span<const Vec3> places, BoxItem& (*addItem)(Node&), bool isOpen) {
    // The pivot lies half a unit below the rim, inside the container.
    ClawRewardItemBase::Definition definition{{}, rim.AddChild("AppearPivot", {0, -0.5F, 0}), isOpen};
    for (const Vec3 place : places) {
        definition.items.push_back(&addItem(rim.AddChild("Place", place)));
    }
    return rim.Add<Spawner>(std::move(definition));
}

// `isOpen` goes to both spawners alike: false for the prize box and true for the bag. Callers add
// their front to the returned `boxVisual`, so it has to be called before that front is built.
RewardContainerDefinition DefineContainer(Node& node, const char* backSprite, float rimHeight, bool isOpen) {
    Node& visual = node.AddChild("Visual");
    AddSprite(visual, "Back", {.sprite = backSprite, .order = BACK_ORDER});
    Node& rim = visual.AddChild("Rim", {0, rimHeight, 0});
    // The touch sphere belongs to the container's outer node and not to Visual, so changes to the
    // picture's transform leave it in place.
    return {.object = {AddTouchSphere(node, touch::REWARD_BOX, {0, 1}, 1.6F), visual},
            .particlesPivot = rim,
            .boxVisual = visual,
            .clawRewardCapsule = AddSpawner<ClawRewardCapsule>(rim, CAPSULE_PLACES, AddCapsule, isOpen),
            .clawRewardFood = AddSpawner<ClawRewardFood>(rim, FOOD_PLACES, AddFood, isOpen)};
}

ClawRewardBox& BuildPrizeBox(Node& parent) {
    // The box takes the position of the Delivery node. The bag does the same, so both stand on one
    // spot.
    Node& node = stage::Stand(parent, "PrizeBox", parent.Position());
    const RewardContainerDefinition definition = DefineContainer(node, "toys/prize_box/inside", 1.34F, false);
    // The skeleton draws the rest of the box over the inside picture, and the animator needs it to
    // exist first.
    Node& rig = definition.boxVisual.AddChild("Rig");
    return node.Add<ClawRewardBox>(
        definition, rig.Add<ClawRewardBoxAnimator>(rig.Add<SkeletonRenderer>("toys/prize_box")), "default");
}

ClawShopBag& BuildShopBag(Node& parent) {
    Node& node = stage::Stand(parent, "ShopBag", parent.Position());
    const RewardContainerDefinition definition = DefineContainer(node, "toys/prize_box/bag_back", 1.58F, true);
    // The bag has no skeleton: a second, still picture makes its front, with the rewards drawn
    // between the two.
    AddSprite(definition.boxVisual, "Front", {.sprite = "toys/prize_box/bag_front"});
    return node.Add<ClawShopBag>(definition);
}

} // namespace

SequenceManager& BuildSequenceManager(Node& parent, HubAreaType area, ClawController& claw) {
    Node& node = parent.AddChild("Sequences");
    // The containers copy this node's position, so its depth decides how far into the scene they
    // stand.
    Node& delivery = node.AddChild("Delivery", {0, 0, stage::GATHERING_Z});
    auto& clawRewards = delivery.Add<ClawRewardSequenceController>(
        BuildCelebrationArea(node, area, CelebrationType::ClawReward),
        ClawRewardSequenceController::Parts{claw, BuildPrizeBox(delivery), BuildShopBag(delivery)});
    auto& party =
        node.AddChild("Party").Add<PartySequenceController>(BuildCelebrationArea(node, area, CelebrationType::Party));
    // The manager subscribes to both controllers in its constructor, so they have to exist by now.
    return node.Add<SequenceManager>(clawRewards, party);
}

} // namespace lumbrook::hub
