#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "game/claw/claws/claw_movement.hpp"
#include "game/claw/claws/detected_items_filter.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/claw/items/collected_item_data.hpp"
#include "game/claw/items/i_collideable.hpp"

namespace lumbrook::claw {

/// What all five claws share: turns, coming and going, the player's commands, and the grab from detection to release.
/// Its node is inactive while it is out of play.
class ClawControllerBase : public engine::Component,
                           public IClawProperties,
                           public engine::ui::DragHandler,
                           public engine::ui::ClickHandler {
public:
    struct Definition {
        ClawType type = ClawType::BasicClaw;
        ClawAnimator* animator = nullptr;
        /// A trigger at the head.
        engine::RigidBody* itemsDetector = nullptr;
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

    struct Services {
        const GameConfig* config = nullptr;
        const engine::Camera* camera = nullptr;
        engine::Node* itemsContainer = nullptr;
        /// The ends of the rail.
        engine::Vec2 positionBounds{0};
    };

    /// The player tapped it.
    engine::Event<> OnGrabState;
    /// It took hold of an item, or burst a balloon.
    engine::Event<ItemBase&> OnItemDetected;
    /// Once for each grab, with the prizes in the order of their types.
    engine::Event<std::span<const CollectedItemData>> OnItemsRelease;

    explicit ClawControllerBase(const Definition& definition);

    void Init(const Services& services);
    virtual void UpdateManually();

    ClawType Type() const final { return _parts.type; }
    bool IsCollectingItems() const final { return _isCollectingItems; }
    bool IsTransitioning() const { return _movement.IsTransitioning(); }
    engine::Vec3 Position() const final { return GetNode().Position(); }
    std::span<ItemBase* const> CollectedItems() const final { return _collectedItems; }
    bool IsCollisionIgnored(const engine::RigidBody& collider) const final;
    bool IsInsidePhysicsBounds(engine::Vec2 position) const final;
    int RemainingTurns() const { return _remainingTurns; }
    /// How long after a grab begins the items around it wake.
    engine::Seconds PhysicsModeUpdateDelay() const { return Data().physicsUpdateDelay; }
    void SetRemainingTurnsCount(int turns) { _remainingTurns = turns; }

    /// Comes in at that place on the rail.
    void Activate(engine::Vec3 position);
    /// Leaves, and drops whatever it holds.
    void Deactivate();
    /// True makes it ready for the player, and false busy.
    void ToggleItemsCollection(bool isEnabled) { _isCollectingItems = !isEnabled; }
    /// Whether it is ready as soon as it has shown up.
    bool EnableItemsCollectingOnTransitionEnd() const { return _enableItemsCollectingOnTransitionEnd; }
    void SetEnableItemsCollectingOnTransitionEnd(bool value) { _enableItemsCollectingOnTransitionEnd = value; }
    void PlayFlashColorAnimation();

    void Move(Directions direction);
    void Stop();
    void MoveToPosition(engine::Vec3 position);
    /// Spends a turn, unless the claw is moving, busy or in transition.
    virtual bool TryGrab(ICollideable& target);
    /// An item that it passes through, until a grab begins or ends after `delay` has run out.
    struct IgnoredCollider {
        engine::Ref<engine::RigidBody> collider;
        engine::Seconds delay = 0;

        void SetDelay(engine::Seconds value) { delay = value; }
        void UpdateDelay(engine::Seconds change) { delay += change; }
    };

    /// Starts or stops passing through an item. Whether it made a new entry, which `ignoredCollider` then points to
    /// until the next change of the list; stopping keeps the entry, for the end of the grab to drop.
    bool ToggleCollision(engine::RigidBody& collider, bool isIgnored, IgnoredCollider*& ignoredCollider);

    // What a grab would make of an item.
    bool IsItemPotentiallyCollected(ItemType type, ItemSize size) const;
    static bool IsItemObtainable(ItemType type);
    bool IsItemCollected(const ItemBase& item) const;

    void OnBeginDrag(const engine::ui::PointerEvent& event) final;
    void OnDrag(const engine::ui::PointerEvent& event) final;
    void OnEndDrag(const engine::ui::PointerEvent& event) final;
    void OnPointerClick(const engine::ui::PointerEvent& event) final;

protected:
    const GameConfig& Config() const { return *_services.config; }
    engine::Node& ItemsContainer() const { return *_services.itemsContainer; }
    ClawAnimator& Animator() const { return *_parts.animator; }
    Directions Direction() const { return _movement.Direction(); }
    bool IsProperlyGrabbed(const ItemBase& item) const;
    void OnTransitionStart();

    virtual bool IsItemCollectedOnGrabAnimationEnd() const { return true; }
    /// Whether the items that it wins shrink together, in one tween, rather than each by itself.
    virtual bool IsCollectedItemAnimationOptimized() const = 0;
    virtual void OnTransitionComplete(bool isShown);
    /// Whether the item was held or burst.
    virtual bool TryDetectItem(ItemBase& item);
    /// Ends the grab.
    virtual void CollectDetectedItems();

private:
    const ClawData& Data() const { return Config().GetClawData(Type()); }
    void SetInitialTurnsCount(int turns);
    bool IsMovingOrPlayingSequence() const { return _movement.IsMoving() || IsTransitioning() || _isCollectingItems; }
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
    Services _services;
    ClawMovement _movement;
    std::optional<DetectedItemsFilter> _detectedItemsFilter;
    int _remainingTurns = 0;
    bool _isCollectingItems = false;
    bool _enableItemsCollectingOnTransitionEnd = true;
    std::vector<ItemBase*> _collectedItems;
    std::vector<IgnoredCollider> _ignoredColliders;
};

} // namespace lumbrook::claw
