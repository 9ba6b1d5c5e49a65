#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/claw/config/item_template.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::claw {

/// In `Debug` the configuration says where and with what to play, and the machine never refills.
ENGINE_ENUM(GameMode, Debug, Tutorial, Normal);
ENGINE_ENUM(DifficultyTypes, Easy, Normal, Hard);
ENGINE_ENUM(LevelVariation, Normal, Completed);

/// How many items of each size a claw may hold. The number for small ones also limits all together.
using ItemsCapacityData = engine::OrderedMap<ItemSize, int>;

/// The tuning of one claw.
struct ClawData {
    /// Of a power-up claw when it comes into play.
    int turns = 1;
    /// How far from the detector a held item may end up and still be won.
    float obtainableItemsDistance = 1;
    /// So long after a grab, the items in a box of that size around the claw wake up.
    engine::Seconds physicsUpdateDelay = 0;
    engine::Vec2 physicsUpdateBoundsSize{0};
    ItemsCapacityData maxItemsCapacity;

    int GetMaxItemsCapacity(ItemSize size) const { return maxItemsCapacity.at(size); }

    ENGINE_RECORD(turns, obtainableItemsDistance, physicsUpdateDelay, physicsUpdateBoundsSize, maxItemsCapacity)
};

/// The limits within which every item moves.
struct ItemPhysicsConfig {
    engine::Vec2 maxVelocity{0};
    float maxGravityScale = 1;
    /// An item that wakes has no gravity; after the delay it gains this much scale a second.
    float gravityUpdateSpeed = 1;
    engine::Seconds gravityUpdateDelay = 0;

    ENGINE_RECORD(maxVelocity, maxGravityScale, gravityUpdateSpeed, gravityUpdateDelay)
};

/// The tuning of the whole claw game.
struct GameConfig {
    engine::Seconds fixedTimeStep = engine::Time::DEFAULT_FIXED_DELTA;
    ItemPhysicsConfig itemPhysics;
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
    engine::BodyType defaultPhysicsState = engine::BodyType::Kinematic;
    bool enableDynamicDifficulty = false;
    DifficultyTypes difficulty = DifficultyTypes::Easy;
    int bonusEnergyAmount = 0;
    engine::OrderedMap<ClawType, ClawData> clawsData;

    GameMode gameMode = GameMode::Normal;
    // Only for `GameMode::Debug`.
    int debugInitialEnergy = 10;
    int debugInitialClawTurnsAmount = 10;
    ClawType debugInitialClawType = ClawType::BasicClaw;
    HubAreaType debugArea = HubAreaType::Home;
    LevelVariation levelVariation = LevelVariation::Normal;
    bool debugForceItemsRefill = false;

    const ClawData& GetClawData(ClawType type) const { return clawsData.at(type); }

    ENGINE_RECORD(fixedTimeStep, itemPhysics, shootForce, magnetForce, suctionForce, explosionForce, explosionRadius,
                  physicsModeUpdateTime, ignoredColliderDelay, defaultPhysicsState, enableDynamicDifficulty, difficulty,
                  bonusEnergyAmount, clawsData, gameMode, debugInitialEnergy, debugInitialClawTurnsAmount,
                  debugInitialClawType, debugArea, levelVariation, debugForceItemsRefill)
};

} // namespace lumbrook::claw
