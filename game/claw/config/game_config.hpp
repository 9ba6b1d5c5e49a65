#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <vector>

namespace lumbrook::claw {

ENGINE_ENUM(DifficultyTypes, Easy, Normal, Hard);
ENGINE_ENUM(LevelVariation, Normal, Completed);

/// How many items of one size a claw may hold. The number for small ones also limits all together.
struct ItemsCapacityData {
    /// A label.
    std::string name;
    ItemSize size = ItemSize::Small;
    int amount = 0;

    ENGINE_RECORD(name, size, amount)
};

/// The tuning of one claw.
struct ClawData {
    ClawType type = ClawType::BasicClaw;
    /// Of a power-up claw when it comes into play.
    int turns = 1;
    /// How far from the detector a held item may end up and still be won.
    float obtainableItemsDistance = 1;
    /// So long after a grab, the items in a box of that size around the claw wake up.
    engine::Seconds physicsUpdateDelay = 0;
    engine::Vec2 physicsUpdateBoundsSize{0};
    std::vector<ItemsCapacityData> maxItemsCapacity;

    ClawType Type() const { return type; }
    int TurnsAmount() const { return turns; }
    float ObtainableItemsDistance() const { return obtainableItemsDistance; }
    engine::Seconds PhysicsModeUpdateDelay() const { return physicsUpdateDelay; }
    engine::Vec2 PhysicsUpdateBoundsSize() const { return physicsUpdateBoundsSize; }
    /// The first entry of that size; throws when there is none.
    int GetMaxItemsCapacity(ItemSize size) const;

    ENGINE_RECORD(type, turns, obtainableItemsDistance, physicsUpdateDelay, physicsUpdateBoundsSize, maxItemsCapacity)
};

/// The limits within which every item moves.
struct ItemPhysicsConfig {
    engine::Vec2 maxVelocity{0};
    float maxGravityScale = 1;
    /// An item that wakes has no gravity; after the delay it gains this much scale a second.
    float gravityUpdateSpeed = 1;
    engine::Seconds gravityUpdateDelay = 0;
};

/// The tuning of the whole claw game.
struct GameConfig {
    engine::Seconds fixedTimeStep = engine::Time::DEFAULT_FIXED_DELTA;
    float maxGravityScale = 1;
    /// An item that wakes has no gravity; after the delay it gains this much scale a second.
    float gravityUpdateSpeed = 1;
    engine::Seconds gravityUpdateDelay = 0;
    float shootForce = 0;
    /// Negative, so that it attracts.
    float magnetForce = 0;
    float suctionForce = 0;
    float explosionForce = 0;
    float explosionRadius = 0;
    /// How long woken items move before they rest again.
    engine::Seconds physicsModeUpdateTime = 1;
    /// How long a claw passes through an item that was popped out of a bubble.
    engine::Seconds ignoredColliderDelay = 0;
    engine::Vec2 maxVelocity{0};
    engine::BodyType defaultPhysicsState = engine::BodyType::Kinematic;
    bool enableDynamicDifficulty = false;
    DifficultyTypes difficulty = DifficultyTypes::Easy;
    int bonusEnergyAmount = 0;
    std::vector<ClawData> clawsData;

    // Only for a root in its debug mode.
    int debugInitialEnergy = 10;
    int debugInitialClawTurnsAmount = 10;
    ClawType debugInitialClawType = ClawType::BasicClaw;
    HubAreaType debugArea = HubAreaType::Home;
    claw::LevelVariation levelVariation = claw::LevelVariation::Normal;
    bool debugForceItemsRefill = false;

    engine::Seconds FixedTimeStep() const { return fixedTimeStep; }
    float MaxGravityScale() const { return maxGravityScale; }
    float GravityUpdateSpeed() const { return gravityUpdateSpeed; }
    engine::Seconds GravityUpdateDelay() const { return gravityUpdateDelay; }
    float ShootForce() const { return shootForce; }
    float MagnetForce() const { return magnetForce; }
    float SuctionForce() const { return suctionForce; }
    float ExplosionForce() const { return explosionForce; }
    float ExplosionRadius() const { return explosionRadius; }
    engine::Seconds PhysicsModeUpdateTime() const { return physicsModeUpdateTime; }
    engine::Seconds IgnoredColliderDelay() const { return ignoredColliderDelay; }
    engine::Vec2 MaxVelocity() const { return maxVelocity; }
    engine::BodyType DefaultPhysicsState() const { return defaultPhysicsState; }
    bool IsDynamicDifficultyEnabled() const { return enableDynamicDifficulty; }
    DifficultyTypes Difficulty() const { return difficulty; }
    int BonusEnergyAmount() const { return bonusEnergyAmount; }
    /// The first entry of that type; throws when there is none.
    const ClawData& GetClawData(ClawType type) const;
    int DebugInitialEnergy() const { return debugInitialEnergy; }
    int DebugInitialClawTurnsAmount() const { return debugInitialClawTurnsAmount; }
    ClawType DebugInitialClawType() const { return debugInitialClawType; }
    HubAreaType DebugArea() const { return debugArea; }
    claw::LevelVariation LevelVariation() const { return levelVariation; }
    bool IsItemsRefillForced() const { return debugForceItemsRefill; }
    /// What every spawned item is given.
    ItemPhysicsConfig ItemPhysics() const {
        return {.maxVelocity = maxVelocity,
                .maxGravityScale = maxGravityScale,
                .gravityUpdateSpeed = gravityUpdateSpeed,
                .gravityUpdateDelay = gravityUpdateDelay};
    }

    ENGINE_RECORD(fixedTimeStep, maxGravityScale, gravityUpdateSpeed, gravityUpdateDelay, shootForce, magnetForce,
                  suctionForce, explosionForce, explosionRadius, physicsModeUpdateTime, ignoredColliderDelay,
                  maxVelocity, defaultPhysicsState, enableDynamicDifficulty, difficulty, bonusEnergyAmount, clawsData,
                  debugInitialEnergy, debugInitialClawTurnsAmount, debugInitialClawType, debugArea, levelVariation,
                  debugForceItemsRefill)
};

} // namespace lumbrook::claw
