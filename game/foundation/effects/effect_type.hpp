#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace lumbrook {

/// Each ends by itself.
ENGINE_ENUM(EffectType, StarExplosion01, StarsConfetti, Touch, BalloonExplode, BubbleExplode, Confetti, SparklesExplode,
            ImpactSmoke, Impact, Dust, StarExplosion02, WaterSplash, DecorationSpawn, PartyStars, PartyConfetti,
            CloudTransition, WaterImpact, PoolSplash);

/// An effect, the particles it is played from, and where it goes relative to the object that plays it.
struct FXEntryData {
    EffectType effect = EffectType::Touch;
    engine::Vec3 offset{0};
    /// Under `effects/`.
    std::string effectPrefab{};

    EffectType Effect() const { return effect; }
    const std::string& EffectPrefab() const { return effectPrefab; }
    engine::Vec3 Offset() const { return offset; }
};

/// One row for each type, played from `effects/shared/<name>.json`.
inline std::vector<FXEntryData> SharedEffectEntries() {
    std::vector<FXEntryData> entries;
    for (const int value : engine::TableOf<EffectType>().Values()) {
        const auto effect = static_cast<EffectType>(value);
        entries.push_back({.effect = effect, .effectPrefab = "shared/" + engine::ToString(effect)});
    }
    return entries;
}

} // namespace lumbrook
