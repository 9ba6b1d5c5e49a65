#pragma once

#include "engine/core/event.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/claw/items/collected_item_data.hpp"
#include "game/claw/items/i_detectable_item.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

#include <optional>

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace lumbrook::claw {

struct GameConfig;
class ICollideable;

/// An item that a claw passes through, until a grab begins or ends after `delay` has run out.
struct IgnoredCollider {
    engine::Ref<engine::RigidBody> collider;
    engine::Seconds delay = 0;

    void SetDelay(engine::Seconds value) { delay = value; }
    void UpdateDelay(engine::Seconds change) { delay += change; }
};

/// What the root of the claw game may do with a claw. The claws differ only behind it.
class IClawController : public IClawProperties {
public:
    /// The player tapped it.
    engine::Event<> OnGrabState;
    /// It took hold of an item, or burst a balloon.
    engine::Event<IDetectableItem&> OnItemDetected;
    /// Once for each grab, with the prizes in the order of their types.
    engine::Event<std::span<const CollectedItemData>> OnItemsRelease;

    /// Whether it is ready as soon as it has shown up.
    virtual bool EnableItemsCollectingOnTransitionEnd() const = 0;
    virtual void SetEnableItemsCollectingOnTransitionEnd(bool value) = 0;
    /// A drag that begins on the background is handed to it.
    virtual engine::Node& ClawObject() const = 0;

    /// Once, when the scene is set up. `positionBounds` holds the ends of the rail.
    virtual void Init(const GameConfig& config, const engine::Camera& camera, engine::Node& itemsContainer,
                      engine::Vec2 positionBounds, const ClawSoundsPackData& soundsPack) = 0;
    /// Comes in at that place on the rail (the origin without one), or leaves and drops whatever it holds.
    virtual void Activate(bool isEnabled, std::optional<engine::Vec3> position = std::nullopt) = 0;
    /// True makes it ready for the player, and false busy.
    virtual void ToggleItemsCollection(bool isEnabled) = 0;
    virtual void SetRemainingTurnsCount(int turns) = 0;
    virtual void MoveToPosition(engine::Vec3 position) = 0;
    virtual void Move(Directions direction) = 0;
    virtual void Stop() = 0;
    /// Spends a turn, unless the claw is moving, busy or in transition.
    virtual bool TryGrab(ICollideable& target) = 0;
    /// Starts or stops passing through an item. Whether it made a new entry, which `ignoredCollider` then points to
    /// until the next change of the list; stopping keeps the entry, for the end of the grab to drop.
    virtual bool ToggleCollision(engine::RigidBody& collider, bool isIgnored, IgnoredCollider*& ignoredCollider) = 0;
    virtual void PlayFlashColorAnimation() = 0;
    virtual void UpdateManually() = 0;

protected:
    ~IClawController() = default;
};

} // namespace lumbrook::claw
