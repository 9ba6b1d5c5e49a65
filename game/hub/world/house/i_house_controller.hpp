#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"

#include <optional>
#include <vector>

namespace lumbrook::hub {

class CapsuleController;
class CapsuleSpot;

struct ReservedSpot {
    int spotId = 0;
    /// The middle of the capsule that will stand there.
    engine::Vec3 position{0};
};

/// What deliveries and tutorials need of an area's house.
class IHouseController {
public:
    virtual ~IHouseController() = default;

    /// Where items that go into the inventory fly.
    virtual engine::Vec3 InventoryPos() const = 0;
    /// For running routines that must outlive their caller.
    virtual engine::Component& SceneComponent() = 0;
    /// Pulses the inventory's chest, unless it is pulsing already.
    virtual void TryPlayHouseAddAnimations() = 0;

    /// Takes the first free spot for a capsule that is on its way.
    virtual std::optional<ReservedSpot> TryReserveCapsuleSpot() = 0;
    /// Places and saves a capsule whose timer waits for `StartCapsuleTimers`.
    virtual bool TryAddLockedCapsule(PombleType type, int spotId, RewardContainerType container) = 0;
    /// In memory only; the caller saves the inventory.
    virtual void SaveCapsuleInInventory(PombleType type, RewardContainerType container) = 0;
    /// Fills free spots from the left, with timers that run at once.
    virtual bool TrySpawnCapsulesFromInventory() = 0;
    virtual void StartCapsuleTimers() = 0;
    /// One hatch tap. True only for the tap that opens the capsule.
    virtual bool TryOpenCapsule(CapsuleController& capsule) = 0;

    /// The capsules whose timer is not running: finished, or not started yet.
    virtual std::vector<CapsuleController*> TryGetSpawnedCapsules() const = 0;
    /// The first two.
    virtual std::vector<CapsuleSpot*> GetInitialCapsuleSpots() const = 0;
    virtual CapsuleSpot* TryGetAnyLockedPurchasableSpot() const = 0;
    bool IsAnyCapsuleSpotPurchasable() const { return TryGetAnyLockedPurchasableSpot() != nullptr; }
    /// Reserved spots count too.
    virtual bool IsAnyCapsuleSpotOccupied() const = 0;
    virtual int GetLockedSpotsTotalCost() const = 0;
    /// The house's touch collider.
    virtual void ToggleInteractableCollider(bool isEnabled) = 0;

    virtual void CelebrationStarted() {}
    virtual void CelebrationEnded() {}
};

} // namespace lumbrook::hub
