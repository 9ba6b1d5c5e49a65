/*
 * Moves a reward's picture between its container and the open scene. An item starts hidden under
 * its container; Init records that parent, Detach hangs the item on the scene root for its flight,
 * and ResetParent puts it back with its local position and rotation at zero. The subclasses add
 * what the picture shows, a capsule's skin or a food's sprite.
 */
#include "game/hub/toys/rewards/box_item.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/hub/toys/rewards/claw_reward_item.hpp"
#include "game/hub/world/food/food_items_data.hpp"
#include "game/hub/world/house/capsule_spine_animator.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

BoxItem::BoxItem(Node& trailParticles, int sortingOrder)
    : _trailParticles(trailParticles), _initialParent(GetNode().Parent()),
      _sorting(GetNode().Add<SortingGroup>(sortingOrder)), _initialOrder(sortingOrder) {
    _trailParticles.SetActive(false);
    GetNode().SetActive(false);
}

void BoxItem::Init() {
    // Has to run while the item is in its container. On a detached item it would record the scene
    // root, and ResetParent would no longer lead back.
    _initialParent = GetNode().Parent();
    _trailParticles.SetActive(false);
}

void BoxItem::Detach() {
    EnableTrail();
    GetNode().SetParent(Scenes::Root());
    // Rotation and scale are local, so they are set after the new parent is in place.
    GetNode().SetLocalEuler(ClawRewardItemBase::UNPARENTED_CAPSULE_ROTATION);
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);
    _sorting.SetSortingOrder(stage::EFFECT_ORDER);
}

void BoxItem::EnableTrail() {
    _trailParticles.SetActive(true);
}

void BoxItem::ResetParent() {
    _trailParticles.SetActive(false);
    _sorting.SetSortingOrder(_initialOrder);
    // Needs the item to have had a parent at construction or at the last Init. The node stays
    // active, as nothing here hides it again.
    GetNode().SetParent(*_initialParent, Keep::Local);
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalEuler(Vec3(0));
    GetNode().SetLocalScale(1);
}

void BoxCapsule::Init(lumbrook::PombleType type, hub::RewardContainerType containerType) {
    BoxItem::Init();
    _pombleType = type;
    _rewardContainerType = containerType;
    animator.SpineRenderer().SetSkin(CharacterSkinsConfig::GetSkinName(type, HubAreaType::Home));
}

void BoxFood::Init(const FoodData& entry) {
    BoxItem::Init();
    _foodType = entry.Type();
    _spriteRenderer.SetSprite(entry.Sprite());
}

} // namespace lumbrook::hub
