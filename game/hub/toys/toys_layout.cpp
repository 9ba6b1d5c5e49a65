/*
 * Builds the scene nodes for toys, for the gift boxes that stand in for them and for the sakura
 * tree. BuildToy picks a builder from a table by type, while BuildGiftBox assembles the same parts
 * for every toy and fills in price and pattern from its data. A gift box comes back initialised,
 * but a toy does not.
 */
#include "game/hub/toys/toys_layout.hpp"

#include "engine/input/collider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/text/world_text.hpp"
#include "game/foundation/effects/gift_box/gift_box_visual.hpp"
#include "game/hub/toys/beach/beach_toys_layout.hpp"
#include "game/hub/toys/home/home_toys_layout.hpp"
#include "game/hub/toys/toys_manager.hpp"
#include "game/hub/toys/yard/sakura_tree.hpp"
#include "game/hub/toys/yard/yard_toys_layout.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

using ToyBuilder = ToyBase& (*)(Node&);

// A new toy type needs its builder listed here before BuildToy can make it.
constexpr std::pair<ToyType, ToyBuilder> TOY_BUILDERS[] = {
    {ToyType::Cactus, BuildCactus},         {ToyType::Trampoline, BuildTrampoline},
    {ToyType::Speaker, BuildSpeaker},       {ToyType::Treadmill, BuildTreadmill},
    {ToyType::Spinner, BuildSpinner},       {ToyType::Bath, BuildBath},
    {ToyType::Swing, BuildSwing},           {ToyType::Basketball, BuildBasketball},
    {ToyType::Hammock, BuildHammock},       {ToyType::Slide, BuildSlide},
    {ToyType::FlowerPool, BuildFlowerPool}, {ToyType::Volleyball, BuildVolleyballCourt},
};

constexpr float GIFT_BOX_SCALE = 1.25F;

GiftBox::Parts AddGiftBoxParts(Node& visual) {
    AddSprite(visual, "Shadow", {.sprite = "toys/fittings/jump_shadow", .order = -1}).GetNode().SetLocalScale(2.1F);
    // Its burst removes the node two levels up, which is the whole gift box.
    auto& skeleton =
        visual.AddChild("Wrapping")
            .Add<GiftBoxVisual>(GiftBoxVisual::Definition{.scale = GIFT_BOX_SCALE, .destroyParentAfterUnbox = true});
    // The wrapping would open at a click by itself; here it has to be paid for.
    skeleton.BoundsCollider().SetEnabled(false);

    // The tag, the icon and the number all hang from this pivot, so they tilt by 14 degrees
    // together and can be moved as one. PriceTag holds the place beside the box and the pivot
    // holds the turn.
    Node& pivot = visual.AddChild("PriceTag", {0.95F, 1.75F, 0}).AddChild("Pivot");
    pivot.SetLocalAngle(14);
    SpriteRenderer& tag = AddSprite(pivot, "Tag", {.sprite = "toys/fittings/tag_red", .order = 1});
    AddSprite(pivot, "Material", {.sprite = "icons/material", .order = 2}, {0, -0.74F, 0})
        .GetNode()
        .SetLocalScale(0.58F);
    WorldText& price = AddWorldText(pivot, "Price", {.style = {.fontSize = 52}, .order = 2}, {0, -1.27F, 0});
    // The one text fills the last two parts.
    return {pivot, skeleton, tag, price, price};
}

/// Touches land on the area that the wrapping fits to its own shape and size, which it leaves switched off itself.
BoxCollider& AddWrappingTouchBox(Node& node, GiftBoxVisual& wrapping) {
    // This has to come first, since the collider read below gets its fit from it.
    wrapping.InitializeGiftBox();
    const BoxCollider& fitted = wrapping.BoundsCollider();
    const Node& bounds = fitted.GetNode();
    const Vec3 center = node.WorldToLocal(bounds.Position());
    // World scale is divided out again because the new box is measured in the node's own units. If
    // the wrapping has a world scale of 1.25 and the node 1, a size of 2 becomes 2.5.
    const Vec3 size = fitted.Size() * bounds.WorldScale() / node.WorldScale();
    return AddTouchBox(node, touch::GIFT_BOX, Vec2(center), Vec2(size));
}

} // namespace

ToysManager& BuildToysManager(Node& parent, HubAreaType area) {
    // These are the default tap effects, played for toys that have no override of their own.
    const ToyEffectsData tapEffects{.offset = stage::SCREEN_UP * 1.6F, .effects = {{EffectType::SparklesExplode}}};
    return parent.AddChild("Toys").Add<ToysManager>(ToysOf(area), tapEffects);
}

// The tree has two seats, one on each side of the trunk, both slightly nearer than the trunk by
// their z of about -0.1. The touch sphere is centred 1.8 units up, around the crown and trunk
// rather than the foot.
OccupiableObject& BuildSakuraTree(Node& parent, Vec3 position) {
    Node& node = stage::Stand(parent, "SakuraTree", position);
    Node& visual = node.AddChild("Visual");
    auto& skeleton = visual.AddChild("Rig").Add<SkeletonRenderer>("toys/sakura");
    AddParticles(node, "Petals", "toys/petals", {.order = 1}, {0, 2.8F, 0});
    const OccupiableDefinition definition{
        .object = {AddTouchSphere(node, touch::OCCUPIABLE_OBJECT, {0, 1.8F}, 2.1F), visual},
        .entries = {{Entry::Main, &node.AddChild("Seat", {-0.95F, -0.1F, -0.1F})},
                    {Entry::Secondary, &node.AddChild("Seat", {1.15F, -0.15F, -0.15F})}}};
    return node.Add<SakuraTree>(definition, skeleton);
}

ToyBase& BuildToy(Node& parent, ToyType type, Vec3 position, Vec3 euler) {
    // It lives until the function returns, so it spans the whole build; it has to stay the first
    // statement.
    const HookBatch batch;
    // The table is searched by the first half of each pair, and the result is used without a
    // check, so `type` has to be in it.
    const ToyBuilder build = std::ranges::find(TOY_BUILDERS, type, &std::pair<ToyType, ToyBuilder>::first)->second;
    Node& node = stage::Stand(parent, NameOf(type), position);
    // The node is placed and turned before the builder gets it, so the parts can be laid out in
    // the toy's own space.
    node.SetEuler(euler);
    return build(node);
}

GiftBox& BuildGiftBox(Node& parent, const ToyData& toy, Vec3 euler) {
    const HookBatch batch;
    Node& node = stage::Stand(parent, "Gift" + std::string(NameOf(toy.type)), toy.position);
    node.SetEuler(euler);
    Node& visual = node.AddChild("Visual");
    const GiftBox::Parts parts = AddGiftBoxParts(visual);
    // The touch box is measured from the wrapping, so the parts have to be built before it, and
    // the GiftBox component comes after both.
    const WorldObjectDefinition object{AddWrappingTouchBox(node, parts.skeleton), visual};
    auto& box = node.Add<GiftBox>(object, parts);
    box.Init(toy.type, toy.Price(), toy.GiftboxPattern(), toy.IsGiftboxInWater());
    return box;
}

} // namespace lumbrook::hub
