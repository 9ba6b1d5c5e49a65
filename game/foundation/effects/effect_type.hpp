#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace lumbrook {

/// Each is played from `effects/shared/<name>.json`, and ends by itself.
ENGINE_ENUM(EffectType, StarExplosion01, StarsConfetti, Touch, BalloonExplode, BubbleExplode, Confetti, SparklesExplode,
            ImpactSmoke, Impact, Dust, StarExplosion02, WaterSplash, DecorationSpawn, PartyStars, PartyConfetti,
            CloudTransition, WaterImpact, PoolSplash);

/// An effect, and where it goes relative to the object that plays it.
struct FXEntryData {
    EffectType effect = EffectType::Touch;
    engine::Vec3 offset{0};
};

} // namespace lumbrook
