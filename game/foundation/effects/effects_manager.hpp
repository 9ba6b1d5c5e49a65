#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/pool.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/effects/delayed_effect_data.hpp"
#include "game/foundation/effects/effect_type.hpp"
#include "game/foundation/effects/trails/trails_spawner.hpp"

#include <map>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace lumbrook {

/// Plays the shared particle effects.
class IEffectsManager {
public:
    /// The caller may adjust the effect that it gets, but not keep it: it is reused once it has stopped.
    virtual engine::ParticleSystem* PlayEffect(EffectType effect, engine::Vec3 position) = 0;
    /// At the target's position when due, or where it was when queued if it is gone by then. A delay of 0.15 is about
    /// 16 frames.
    virtual void PlayDelayedEffect(EffectType effect, float delay, engine::Node& target,
                                   VisibilityPredicate visibilityPredicate = {}) = 0;
    virtual void PlayDelayedEffect(EffectType effect, float delay, engine::Vec3 fixedPosition,
                                   VisibilityPredicate visibilityPredicate = {}) = 0;

protected:
    ~IEffectsManager() = default;
};

/// A scene's particle effects, pooled by type, and its fixed set of trails with their sounds. It makes both beneath
/// its own node: `root.AddChild("Effects").Add<EffectsManager>()`.
class EffectsManager : public engine::Component, public IEffectsManager {
public:
    static constexpr engine::Seconds TRAIL_END_SOUND_COOLDOWN = 0.1f;

    struct Definition {
        int trailCount = 16;
        /// Of the particle effects. Trails fly over the interface.
        int sortingLayer = 0;
        int sortingOrder = 10;
        /// One row for each type the scene plays.
        std::vector<FXEntryData> entries = SharedEffectEntries();
        /// The trails' fly and arrival sounds.
        const EffectSoundsPackData* effectSoundsPack = &EffectSoundsPackData::Get();
    };

    static constexpr engine::Seconds DEFAULT_TRAIL_SEQUENCE_DURATION = 0.4f;
    static constexpr engine::Seconds DEFAULT_TRAIL_DELAY = 0.2f;

    EffectsManager() : EffectsManager(Definition{}) {}
    explicit EffectsManager(const Definition& definition);

    /// The persistent target is where trails go that are given no other.
    virtual void Init(engine::Camera& camera, engine::ui::RectTransform* persistentTrailTarget = nullptr);
    void UpdateManually();

    engine::ParticleSystem* PlayEffect(EffectType effect, engine::Vec3 position) override;
    void PlayDelayedEffect(EffectType effect, float delay, engine::Node& target,
                           VisibilityPredicate visibilityPredicate = {}) override;
    void PlayDelayedEffect(EffectType effect, float delay, engine::Vec3 fixedPosition,
                           VisibilityPredicate visibilityPredicate = {}) override;

    int MaxTrailsCount() const { return _trailsSpawner.TotalCount(); }
    /// To a fixed point.
    void SpawnTrail(int index, float scale, engine::Vec3 start, engine::Vec3 target,
                    engine::Seconds duration = DEFAULT_TRAIL_SEQUENCE_DURATION,
                    engine::Seconds delay = DEFAULT_TRAIL_DELAY, TrailCallback onComplete = {});
    /// To the persistent target. With the check on, a start out of view completes at once.
    void SpawnTrail(int index, float scale, engine::Vec3 start, bool checkViewportBounds = false,
                    engine::Seconds duration = DEFAULT_TRAIL_SEQUENCE_DURATION,
                    engine::Seconds delay = DEFAULT_TRAIL_DELAY, TrailCallback onComplete = {});
    /// To the persistent target, unless the caller sets another. With the check on, a start out of view completes at
    /// once, before anyone can have asked to hear of it.
    std::shared_ptr<const ITrailCustomization>
    SpawnCustomTrail(int index, engine::Vec3 start, bool checkViewportBounds = false,
                     engine::Seconds duration = DEFAULT_TRAIL_SEQUENCE_DURATION);
    /// From an element of the interface into the world.
    std::shared_ptr<const INonTargetTrailCustomization>
    SpawnCustomTrail(int index, const engine::ui::RectTransform& spawnPoint, engine::Vec3 target,
                     engine::Seconds duration = DEFAULT_TRAIL_SEQUENCE_DURATION);
    /// To the persistent target, after a delay like that of `PlayDelayedEffect`. An invisible one completes unflown.
    void SpawnDelayedTrail(int index, float scale, float delay, engine::Node& spawnPoint,
                           VisibilityPredicate visibilityPredicate = {});
    void SpawnDelayedTrail(int index, float scale, float delay, engine::Vec3 fixedPosition,
                           VisibilityPredicate visibilityPredicate = {});

    TrailsSpawner& Trails() const { return _trailsSpawner; }

protected:
    /// Once for every trail that completes.
    virtual void OnTrailSequenceComplete(int /*index*/, engine::Vec3 /*targetPosition*/) {}

private:
    struct ActiveEffect {
        engine::Ref<engine::ParticleSystem> particles;
        EffectType type;
    };

    engine::ParticleSystem& CreateEffect(EffectType effect);
    void RecycleStoppedEffects();
    /// The caller's completion, then the manager's own.
    TrailCallback Arrival(TrailCallback onComplete);
    /// Hears of the arrival before anyone else.
    /// Its own handler comes first, before the caller can add one.
    template <class Customization>
    std::shared_ptr<const Customization> WithArrival(std::shared_ptr<const Customization> customization);
    /// The arrival sound, then the scene's own completion.
    void CompleteTrail(int index, engine::Vec3 position);
    void CompleteTrail(int index, engine::Vec3 position, TrailCompleteSound sound);

    Definition _definition;
    TrailsSpawner& _trailsSpawner;
    /// Made from the entries by `Init`.
    engine::OrderedMap<EffectType, std::string> _prefabsMap;
    engine::Quat _effectRotation{1, 0, 0, 0};
    std::map<EffectType, engine::Pool<engine::ParticleSystem>> _effectPools;
    std::vector<ActiveEffect> _activeEffects;
    std::vector<DelayedEffectData> _queuedEffects;
    std::vector<DelayedTrailData> _queuedTrailEffects;
};

} // namespace lumbrook
