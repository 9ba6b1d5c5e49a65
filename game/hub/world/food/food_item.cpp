#include "game/hub/world/food/food_item.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The pixels of a food's width for each world unit of its drawn height.
constexpr float FOOD_PIXELS_PER_HEIGHT = 130;
/// In the world: up and back, from where the food is.
constexpr Vec3 APPEAR_OFFSET{0, 0.8F, 0.8F};
constexpr Seconds APPEAR_TIME = 0.65F;
constexpr float LANDED_SQUARED_DISTANCE = 0.05F;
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
    tween::Kill(node);
    // Stopping the last punch has switched the collider on; this food may only be picked up once it has settled.
    ToggleInteractableCollider(false);
    node.SetLocalScale(1);
    node.SetPosition(node.Position() + APPEAR_OFFSET);
    tween::LocalMove(node, _initialPosition, APPEAR_TIME).SetEase(Ease::OutBounce).OnUpdate([this] {
        SquashOnLanding();
    });
    tween::PunchScale(node, punchScale, APPEAR_TIME, 10, 1).OnKill([this] { ToggleInteractableCollider(IsShown()); });
}

void FoodItem::SquashOnLanding() {
    const Vec3 away = GetNode().LocalPosition() - _initialPosition;
    const bool hasLanded = glm::dot(away, away) < LANDED_SQUARED_DISTANCE;
    if (hasLanded && !tween::IsTweening(StretchedTransform())) {
        ScalableTransform().SetLocalScale(1);
        tween::PunchScale(StretchedTransform(), stretchScale, APPEAR_TIME, 5, 0.75F);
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
    _parts.rotationPivot.SetRotation(worldRotation);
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
    tween::ShakeRotation(_parts.rotationPivot, SHAKE_TIME, {.strength = rotationStrength});
    tween::ShakeScale(_parts.rotationPivot, SHAKE_TIME, {.strength = Vec3(0.04F)});
}

} // namespace lumbrook::hub
