/*
 * Builds the nodes of items and bubbles. For an item the renderers come first, a rig for an egg
 * and sprites for the rest, because the component chosen by type keeps references to them; `Init`
 * then hands it the physics limits and the area. Drawing orders are worked out from size and part,
 * so that parts of different items don't interleave across sizes. A bubble comes out without film
 * sprite or item, which `SetBubbleSprite` and `ItemBubble::Init` supply.
 */
#include "game/claw/items/items_layout.hpp"

#include "engine/core/random.hpp"
#include "engine/input/collider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/claw/items/balloon.hpp"
#include "game/claw/items/capsule.hpp"
#include "game/claw/items/food.hpp"
#include "game/claw/items/item_bubble.hpp"
#include "game/claw/items/power_up.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr int LAYER = SortingLayerHelper::GetLayerID(SortingLayers::Collectable);
/// From a capsule's feet to its middle.
constexpr float CAPSULE_CENTER = 0.56f;
constexpr Seconds GLOW_TURN_TIME = 9;
constexpr float MAX_TILT = 40;
constexpr float BUBBLE_TOUCH_RADIUS = 1.5f;
// Item parts have negative orders, so on their shared layer a bubble is drawn over the loose
// items.
constexpr int BUBBLE_ORDER = 10;

/// Bigger things lie in front, and all of them behind a claw.
int OrderOf(ItemSize size) {
    // The -1 keeps even a size of value 0 below order 0; a higher value lies further back.
    return -1 - static_cast<int>(size);
}

/// The item's renderers, each in the item's place in the drawing order: without a group of their own, each can be moved
/// to another layer as the item is.
struct ItemRenderers {
    SkeletonRenderer* mesh = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* glow = nullptr;
};

/// Parts of one item draw in this order among themselves, and all of them above the smaller items.
enum class PartOrder { Glow, Art, Glint, Count };

int OrderOf(ItemSize size, PartOrder part) {
    // Each size gets a block of three orders: value 0 takes -3 to -1 and value 1 takes -6 to -4,
    // so the blocks never overlap. `Count` must stay last, since it is the width of the block.
    return OrderOf(size) * static_cast<int>(PartOrder::Count) + static_cast<int>(part);
}

void AddCapsule(Node& node, const ItemTemplate& item, std::optional<HubAreaType> area, ItemRenderers& renderers) {
    const std::string skin = CharacterSkinsConfig::GetSkinName(item.key, area);
    // The rig's origin is at its feet, so it is lowered to put its middle on the node, where the
    // round body is. The offset grows with the art: a scale of 2 lowers it by 1.12.
    Node& art = node.AddChild("Art", {0, -CAPSULE_CENTER * item.artScale, 0});
    art.SetLocalScale(item.artScale);
    auto& capsule = art.Add<SkeletonRenderer>(SkeletonRenderer::Definition{.rig = "cast/capsule", .skin = skin});
    capsule.SetSortingLayer(LAYER);
    capsule.SetSortingOrder(OrderOf(item.size, PartOrder::Art));
    capsule.SetSlotVisible("shadow", false);
    // Varied speeds keep a pile of eggs from moving in step.
    capsule.Tracks().Play(0, "Idle01", true).SetTimeScale(Random::Range(0.8f, 1.2f));
    renderers.mesh = &capsule;
}

void AddPicture(Node& node, const ItemTemplate& item, ItemRenderers& renderers) {
    if (IsItemPowerUp(item.type)) {
        renderers.glow = &AddSprite(
            node, "Glow", {.sprite = "claw/items/glow", .order = OrderOf(item.size, PartOrder::Glow), .layer = LAYER});
        // A full turn ends where it began, so with linear easing the endless loop shows no seam;
        // it makes 40 degrees a second.
        tween::LocalRotate(renderers.glow->GetNode(), {0, 0, -360}, GLOW_TURN_TIME, tween::Turn::By)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }
    renderers.sprite =
        &AddSprite(node, "Art", {.sprite = item.sprite, .order = OrderOf(item.size, PartOrder::Art), .layer = LAYER});
    Node& art = renderers.sprite->GetNode();
    art.SetLocalScale(item.artScale);
    if (!IsItemUnique(item.size)) {
        // Only the picture is tilted, not the item's own node, which carries the body.
        art.SetLocalAngle(Random::Range(-MAX_TILT, MAX_TILT));
    }
    if (IsItemPowerUp(item.type) || item.type == ItemType::Diamond) {
        AddParticles(node, "Glint", "claw/glint", {.order = OrderOf(item.size, PartOrder::Glint)})
            .SetSortingLayer(LAYER);
    }
}

} // namespace

ItemBase& BuildItem(Node& parent, const ItemTemplate& item, Vec3 position, const ItemPhysicsConfig& physics,
                    std::optional<HubAreaType> areaOverride) {
    Node& node = parent.AddChild(item.key);
    // Placed before the component is added, as its constructor creates the body on this node.
    node.SetPosition(position);
    ItemRenderers renderers;
    if (item.type == ItemType::Egg) {
        AddCapsule(node, item, areaOverride, renderers);
    } else {
        AddPicture(node, item, renderers);
    }
    ItemBase& built = [&]() -> ItemBase& {
        switch (item.type) {
        case ItemType::Egg: return node.Add<Capsule>(item, *renderers.mesh);
        case ItemType::Food: return node.Add<Food>(item, renderers.sprite);
        // `AddPicture` makes the glow only where `IsItemPowerUp` holds, so that test must accept
        // this type or the pointer would be null here.
        case ItemType::PowerUp: return node.Add<PowerUp>(item, *renderers.sprite, *renderers.glow);
        case ItemType::Balloon: return node.Add<Balloon>(item, renderers.sprite);
        default: return node.Add<ItemBase>(item, renderers.sprite);
        }
    }();
    // The area has to be the one given to `AddCapsule`: `Capsule::GraphicData` works out its skin
    // from it, and popups would otherwise show another skin than the machine.
    built.Init(physics.maxVelocity, physics.maxGravityScale, physics.gravityUpdateSpeed, physics.gravityUpdateDelay,
               areaOverride);
    return built;
}

ItemBubble& BuildItemBubble(Node& parent, Vec3 position) {
    Node& node = parent.AddChild("Bubble");
    node.SetPosition(position);
    // The group sorts the bubble's contents as one, so the item inside keeps its own negative
    // order without sinking behind the loose ones.
    node.Add<SortingGroup>(BUBBLE_ORDER).SetSortingLayer(LAYER);
    SpriteRenderer& film = AddSprite(node, "Film", {.layer = LAYER});
    node.Add<SphereCollider>(BUBBLE_TOUCH_RADIUS);
    return node.Add<ItemBubble>(film);
}

} // namespace lumbrook::claw
