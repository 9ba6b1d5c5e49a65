#include "game/hub/world/food/food_item.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The pixels of a food's width for each world unit of its drawn height.
constexpr float FOOD_PIXELS_PER_HEIGHT = 130;
constexpr Vec3 DROP_OFFSET{0, 1.13F, 0};
constexpr Seconds APPEAR_TIME = 0.65F;
constexpr Vec3 PUNCH_SCALE{-0.25F, 0.25F, 0};
constexpr Vec3 STRETCH_SCALE{0.05F, -0.05F, 0};
constexpr float LANDED_DISTANCE = 0.22F;
constexpr Seconds RETURN_TIME = 0.45F;
constexpr Seconds SHAKE_TIME = 0.7F;

} // namespace

float FoodItem::GetSpriteScale(const Sprite& sprite) {
    // Our pictures have a fixed density: an art unit is their pixel, and a world unit holds a fixed number of them.
    const Vec2 size = glm::max(sprite.Size(), Vec2(1));
    return ART_UNITS_PER_WORLD_UNIT / FOOD_PIXELS_PER_HEIGHT * (size.x / size.y);
}

FoodItem::FoodItem(const Definition& definition)
    : InteractableWorldObject({definition.collider, definition.scalableTransform}), _parts(definition),
      _initialPosition(GetNode().LocalPosition()) {}

void FoodItem::Init(FoodTypes type, const Sprite& sprite) {
    UpdateTypeAndVisuals(type, sprite);
    PlayAppearAnimation();
}

void FoodItem::Reinitialize(FoodTypes type, const Sprite& sprite) {
    ResetPosition();
    UpdateTypeAndVisuals(type, sprite);
    PlayAppearAnimation();
}

void FoodItem::UpdateTypeAndVisuals(FoodTypes type, const Sprite& sprite) {
    _type = type;
    _parts.spriteRenderer.SetSprite(sprite);
    _parts.spriteRenderer.GetNode().SetLocalScale(GetSpriteScale(sprite));
    ToggleInteractableCollider(false);
}

void FoodItem::PlayAppearAnimation() {
    Node& node = GetNode();
    _state = FoodItemState::Ready;
    node.SetActive(true);
    node.SetLocalPosition(_initialPosition + DROP_OFFSET);
    tween::LocalMove(node, _initialPosition, APPEAR_TIME).SetEase(Ease::OutBounce).OnUpdate([this] {
        SquashOnLanding();
    });
    tween::PunchScale(node, PUNCH_SCALE, APPEAR_TIME).OnKill([this] { ToggleInteractableCollider(IsShown()); });
}

void FoodItem::SquashOnLanding() {
    const bool hasLanded = glm::distance(GetNode().LocalPosition(), _initialPosition) < LANDED_DISTANCE;
    if (hasLanded && !tween::IsTweening(StretchedTransform())) {
        ScalableTransform().SetLocalScale(1);
        tween::PunchScale(StretchedTransform(), STRETCH_SCALE, APPEAR_TIME, 5, 0.75F);
    }
}

void FoodItem::Disable() {
    _state = FoodItemState::Disabled;
    ToggleInteractableCollider(false);
    GetNode().SetActive(false);
}

void FoodItem::ResetPosition() {
    tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
    GetNode().SetLocalPosition(_initialPosition);
    tween::Kill(_parts.rotationPivot);
    _parts.rotationPivot.SetLocalAngle(0);
    _parts.rotationPivot.SetLocalScale(1);
}

void FoodItem::GoToPosition(Vec3 position) {
    tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
    tween::LocalMove(GetNode(), position, RETURN_TIME).SetEase(Ease::OutSine);
    _state = FoodItemState::Ready;
}

void FoodItem::PlayShakeAnimation() {
    ResetPosition();
    tween::ShakeRotation(_parts.rotationPivot, SHAKE_TIME, {.strength = {0, 0, 7}});
    tween::ShakeScale(_parts.rotationPivot, SHAKE_TIME, {.strength = Vec3(0.04F)});
}

} // namespace lumbrook::hub
