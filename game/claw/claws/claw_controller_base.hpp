#pragma once

#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"
#include "engine/tween/curve.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "game/claw/claws/detected_items_filter.hpp"
#include "game/claw/claws/i_claw_controller.hpp"
#include "game/claw/items/i_collideable.hpp"
#include "game/claw/items/items_detector.hpp"
#include "game/foundation/animation/claw/claw_animator_base.hpp"
#include "game/foundation/sound/customizable_sound.hpp"

#include <concepts>
#include <optional>

namespace engine {
class Camera;
}

namespace lumbrook::claw {

/// What all five claws share: turns, coming and going, the player's commands, and the grab from detection to release.
/// Its node is inactive while it is out of play. A claw derives from `ClawControllerBase` of its own animator.
class ClawController : public engine::Component,
                       public IClawController,
                       public engine::ui::DragHandler,
                       public engine::ui::ClickHandler {
public:
    enum class States { Moving, MovingToPosition, BeginDragging, Dragging, Stopping, Stopped, Transitioning };

    /// World units a frame.
    static constexpr float MOVE_SPEED = 0.4f;
    static constexpr float EASE_SPEED = 0.2f;
    // Screen pixels.
    static constexpr float DRAG_DISTANCE_THRESHOLD = 0.01f;
    static constexpr float MOVE_ANIM_DISTANCE_THRESHOLD = 4.5f;
    static constexpr float IDLE_ANIM_DISTANCE_THRESHOLD = 0.5f;
    static constexpr float EASE_TIME_DRAG_THRESHOLD = 0.015f;

    struct Definition {
        ClawType type = ClawType::BasicClaw;
        ClawAnimator* animator = nullptr;
        /// At the head.
        ItemsDetector* itemsDetector = nullptr;
        /// Held items hang from it. It moves with the animator's pivot, and has a world scale of 1.
        engine::Node* pivotPoint = nullptr;
        /// Where the pivot waits before it shows up.
        float heightToHide = 0;
        engine::Curve moveEase{};
        /// Takes taps and drags, and is kept so far above the pivot.
        engine::Node* touchCollider = nullptr;
        float touchColliderHeightOffset = 0;
        /// The solid parts and force fields, which are on only during a grab.
        std::vector<engine::RigidBody*> colliders{};
    };

    static constexpr float MIN_ITEM_VELOCITY_MULTIPLIER = 0.1f;
    static constexpr engine::Vec2 IGNORED_ITEM_VELOCITY{0, -5};

    explicit ClawController(const Definition& definition);
    ~ClawController() override {
        if (_clawMoveSound) {
            _clawMoveSound->Stop();
        }
    }

    void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
              engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateManually() override;

    ClawType Type() const final { return _parts.type; }
    bool IsCollectingItems() const final { return _isCollectingItems; }
    bool IsTransitioning() const final { return _currentState == States::Transitioning; }
    engine::Vec3 Position() const final { return GetNode().Position(); }
    std::span<ItemBase* const> CollectedItems() const final { return _collectedItems; }
    bool IsCollisionIgnored(const engine::RigidBody& collider) const final;
    bool IsInsidePhysicsBounds(engine::Vec3 position) const final;
    int RemainingTurns() const final { return _remainingTurns; }
    engine::Seconds PhysicsModeUpdateDelay() const final { return _physicsModeUpdateDelay; }
    void SetRemainingTurnsCount(int turns) final { _remainingTurns = turns; }

    void Activate(bool isEnabled, std::optional<engine::Vec3> position = std::nullopt) final;
    void ToggleItemsCollection(bool isEnabled) final { _isCollectingItems = !isEnabled; }
    bool EnableItemsCollectingOnTransitionEnd() const final { return _enableItemsCollectingOnTransitionEnd; }
    void SetEnableItemsCollectingOnTransitionEnd(bool value) final { _enableItemsCollectingOnTransitionEnd = value; }
    engine::Node& ClawObject() const final { return GetNode(); }
    void PlayFlashColorAnimation() final;

    void Move(Directions direction) final;
    void Stop() final;
    void MoveToPosition(engine::Vec3 position) final;
    bool TryGrab(ICollideable& target) override;
    bool ToggleCollision(engine::RigidBody& collider, bool isIgnored, IgnoredCollider*& ignoredCollider) final;

    // What a grab would make of an item.
    bool IsItemPotentiallyCollected(ItemType type, ItemSize size) const;
    bool IsItemObtainable(ItemType type) const;
    bool IsItemCollected(const ItemBase& item) const;

    void OnBeginDrag(const engine::ui::PointerEvent& event) final;
    void OnDrag(const engine::ui::PointerEvent& event) final;
    void OnEndDrag(const engine::ui::PointerEvent& event) final;
    void OnPointerClick(const engine::ui::PointerEvent& event) final;

protected:
    const GameConfig& Config() const { return *_configData; }
    engine::Node& ItemsContainer() const { return *_itemsContainer; }
    const ClawSoundsPackData& SoundsPack() const { return *_soundsPack; }
    ClawAnimator& Animator() const { return *_parts.animator; }
    Directions Direction() const { return _direction; }
    bool IsProperlyGrabbed(const ItemBase& item) const;
    void OnTransitionStart();

    virtual bool IsItemCollectedOnGrabAnimationEnd() const = 0;
    /// Whether the items that it wins shrink together, in one tween, rather than each by itself.
    virtual bool IsCollectedItemAnimationOptimized() const = 0;
    virtual void OnTransitionComplete(bool isShown);
    /// Whether the item was held or burst.
    virtual bool TryDetectItem(ItemBase& item);
    /// Ends the grab.
    virtual void CollectDetectedItems();

private:
    // The hum of the motor, which gets higher and louder with the speed.
    void PlayClawMoveSound();
    /// `speed` is in world units a frame.
    void UpdateClawMoveSound(float speed);
    void StopClawMoveSound();

    void SetInitialTurnsCount(int turns);
    bool IsMovingOrPlayingSequence() const { return IsMoving() || IsTransitioning() || _isCollectingItems; }

    // Along the rail: by a held button, to a pressed place, or after a dragging finger.
    bool IsMoving() const { return _currentState <= States::Dragging; }
    bool IsAtRest() const { return _currentState == States::Stopping || _currentState == States::Stopped; }
    void UpdateMovement();
    void UpdateDragging();
    float X() const;
    void SetX(float x);
    /// Of a screen point, in pixels.
    float WorldXOf(engine::Vec2 pointer) const;
    bool HasArrived() const;
    void SetOff(Directions direction, States state);
    void Settle();
    /// Stands still at once, without coasting.
    void Halt();
    /// While the claw shows up or leaves, it takes no commands.
    void SetTransitioning(bool isTransitioning);
    // The ease of this frame; none once the ease time has run out at the top (full speed) or at the bottom (rest).
    std::optional<float> TryIncreaseMovementEase(float multiplier);
    std::optional<float> TryDecreaseMovementEase(float multiplier);
    void Step(float ease);
    void Follow();
    void ToggleColliders(bool isEnabled);
    void SetCollisionIgnored(engine::RigidBody& collider, bool isIgnored);
    static void OptimizeItemsHideAnimation(std::vector<ItemBase*> items);
    void ProcessIgnoredColliders();
    void ClearIgnoredColliders();
    bool TryHold(ItemBase& item);
    /// Pushes it down, back to the pile.
    void UpdateIgnoredItemVelocity(ItemBase& item) const;
    void PutBack(ItemBase& item) const;

    Definition _parts;
    const GameConfig* _configData = nullptr;
    const engine::Camera* _gameCamera = nullptr;
    engine::Node* _itemsContainer = nullptr;
    const ClawSoundsPackData* _soundsPack = &ClawSoundsPackData::Get();
    /// The least and the greatest x.
    engine::Vec2 _positionBounds{0};
    States _currentState = States::Stopped;
    Directions _direction = Directions::Left;
    /// The place on the ease curve, from 0 to 1.
    float _easeTime = 0;
    /// In screen pixels.
    engine::Vec2 _inputPosition{0};
    engine::Vec2 _targetPosition{0};
    engine::Vec3 _velocity{0};
    /// It keeps what it last looked at.
    mutable std::optional<DetectedItemsFilter> _detectedItemsFilter;
    int _remainingTurns = 0;
    engine::Seconds _physicsModeUpdateDelay = 0;
    float _obtainableItemsDistance = 0;
    /// Flat: only what lies at the claw's own depth is inside.
    mutable engine::Bounds _boundsForPhysicsUpdate{};
    bool _isCollectingItems = false;
    bool _enableItemsCollectingOnTransitionEnd = true;
    /// What a grab wins; anything else it only touches.
    const std::vector<ItemType> obtainableItemTypes{ItemType::Egg,     ItemType::Food,        ItemType::Material,
                                                    ItemType::PowerUp, ItemType::BonusEnergy, ItemType::Coin,
                                                    ItemType::Diamond};
    std::vector<ItemBase*> _collectedItems;
    std::vector<IgnoredCollider> _ignoredColliders;
    std::shared_ptr<CustomizableSound> _clawMoveSound;
    /// The target of the fade-out.
    engine::Lifetime _clawMoveSoundTween;
    float _clawMoveSoundSpeed = 0;
    /// What it hears while it is active.
    engine::Lifetime _detection;
};

/// A claw whose looks are played by a `TAnimator`, a claw animator of `TAnimationData` keyframes.
template <class TAnimator, class TAnimationData>
requires std::derived_from<TAnimator, ClawAnimatorBase<TAnimationData>>
class ClawControllerBase : public ClawController {
public:
    /// The definition's animator must be a `TAnimator`.
    explicit ClawControllerBase(const Definition& definition)
        : ClawController(definition), _animator(dynamic_cast<TAnimator&>(*definition.animator)) {}

protected:
    TAnimator& Animator() const { return _animator; }

private:
    TAnimator& _animator;
};

} // namespace lumbrook::claw
