#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook::hub {

enum class FoodItemState { Disabled, Ready, Dragging };

/// One place on the counter and the food that lies there.
class FoodItem final : public InteractableWorldObject {
public:
    struct Definition {
        engine::SphereCollider& collider;
        engine::Node& scalableTransform;
        /// Turned by the shake.
        engine::Node& rotationPivot;
        /// Squashed when the food lands.
        engine::Node& stretchedTransform;
        engine::SpriteRenderer& spriteRenderer;
    };

    explicit FoodItem(const Definition& definition);

    /// The appear punch.
    engine::Vec3 punchScale{-0.25F, 0.25F, 0};
    /// The landing squash of the stretched transform.
    engine::Vec3 stretchScale{0.05F, -0.05F, 0};
    /// Shake strength, in degrees.
    engine::Vec3 rotationStrength{0, 0, 7};
    /// The pivot's resting rotation: standing, as the counter does.
    engine::Quat worldRotation = engine::FromEuler({45, 0, 0});

    /// Drops a food into its place. It can be picked up once it has settled.
    void Init(FoodTypes type, const engine::Sprite& sprite);
    /// The same, for a place that may have been left in the middle of a move.
    void Reinitialize(FoodTypes type, const engine::Sprite& sprite);
    /// Shows the food, which cannot be picked up until it has been dropped in.
    void UpdateTypeAndVisuals(FoodTypes type, const engine::Sprite& sprite);
    static float GetSpriteScale(const engine::Sprite& sprite);
    void Disable();
    void SetDraggingState() { _state = FoodItemState::Dragging; }
    void ResetPosition();
    void ReturnToInitialPosition() { GoToPosition(_initialPosition); }
    /// Local; the food is ready to be picked up again at once.
    void GoToPosition(engine::Vec3 position);
    void PlayShakeAnimation();

    FoodTypes Type() const { return _type; }
    FoodItemState State() const { return _state; }
    /// A food that is being dragged is shown, but not ready.
    bool IsShown() const { return _state != FoodItemState::Disabled; }
    bool IsReady() const { return _state == FoodItemState::Ready; }

    /// Squashed when the food lands.
    engine::Node& StretchedTransform() const { return _parts.stretchedTransform; }
    float ScaleOnTouch() const override { return 1.3F; }
    float GetColliderRadius() const override { return _parts.collider.Radius(); }

    void PlayAppearAnimation();

private:
    void SquashOnLanding();

    Definition _parts;
    /// Local, so that the food stays on the counter while the station swells under a finger.
    engine::Vec3 _initialPosition;
    FoodTypes _type = FoodTypes::Strawberry;
    FoodItemState _state = FoodItemState::Disabled;
};

} // namespace lumbrook::hub
