/*
 * Plays pooled particle effects and numbered trails for a scene, at once or after a countdown.
 * `Init` has to come first, since it fills the map that `PlayEffect` looks prefabs up in, and the
 * owner then has to call `UpdateManually` for queued entries to come due and stopped effects to
 * return to their pools. Trails are flown by the spawner on a child node. Completions the manager
 * handles, including those of hidden delayed trails, end in `CompleteTrail`, which plays the
 * arrival sound and then tells the derived class through `OnTrailSequenceComplete`.
 */
#include "game/foundation/effects/effects_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "game/foundation/sound/sound_manager.hpp"

namespace lumbrook {
namespace {

using namespace engine;

/// Hands each due entry on and keeps the others, one update nearer. What a due entry queues in its turn waits for
/// the next update.
template <typename Entry, typename OnDue>
void RunDueEntries(std::vector<Entry>& queue, OnDue onDue) {
    // The queue is emptied before the loop, so a handler can append to it without disturbing the
    // iteration. A delay of 0.02 falls to 0.01 and then 0 on the first two updates and comes due
    // on the third; a delay of 0 comes due on the first.
    for (Entry& entry : std::exchange(queue, {})) {
        if (!entry.IsAbleToPlay()) {
            queue.push_back(std::move(entry));
            continue;
        }
        // Entries not yet visited live only in the exchanged list, so an exception that left the
        // loop would lose them all.
        Guarded([&] { onDue(entry); });
    }
}

} // namespace

EffectsManager::EffectsManager(const Definition& definition)
    : _definition(definition), _trailsSpawner(GetNode().AddChild("Trails").Add<TrailsSpawner>(definition.trailCount)) {}

// The camera's rotation is copied, not followed: effects face the way the camera stood at this
// call. Instances already made keep the rotation and prefab they were made with.
void EffectsManager::Init(Camera& camera, ui::RectTransform* persistentTrailTarget) {
    _effectRotation = camera.GetNode().Rotation();
    _trailsSpawner.Init(camera, persistentTrailTarget);
    _prefabsMap = {};
    for (const FXEntryData& entry : _definition.entries) {
        // Of two rows for one type the earlier counts.
        if (!_prefabsMap.contains(entry.Effect())) {
            _prefabsMap[entry.Effect()] = entry.EffectPrefab();
        }
    }
}

// Recycling runs first, so that an effect that has stopped can be reused by one that comes due in
// the same update.
void EffectsManager::UpdateManually() {
    RecycleStoppedEffects();
    RunDueEntries(_queuedEffects, [this](const DelayedEffectData& entry) {
        if (entry.IsEffectVisible()) {
            PlayEffect(entry.Type(), entry.Position());
        }
    });
    RunDueEntries(_queuedTrailEffects, [this](const DelayedTrailData& entry) {
        if (entry.IsEffectVisible()) {
            // The start is checked against the view here, and the default trail delay of 0.2 is
            // added to the time already spent in the queue.
            SpawnTrail(entry.Index(), entry.Scale(), entry.Position(), true);
        } else {
            // A hidden trail still has to report its index, or whoever waits for that index would
            // never get it back.
            CompleteTrail(entry.Index(), entry.Position());
        }
    });
}

// Returns null, after logging, for a type without an entry, which before `Init` is every type.
ParticleSystem* EffectsManager::PlayEffect(EffectType effect, Vec3 position) {
    if (!_prefabsMap.contains(effect)) {
        Log::Error("Effect prefab not found: {}", effect);
        return nullptr;
    }
    if (!_effectPools.contains(effect)) {
        // The pool keeps this function beyond the call, so the type is captured by value.
        const auto create = [=, this]() -> ParticleSystem& { return CreateEffect(effect); };
        _effectPools[effect] = Pool<ParticleSystem>({.create = create, .onGet = {}, .onRelease = {}});
    }
    ParticleSystem& particles = _effectPools[effect].Get();
    // Placed and activated before it plays. Activation alone starts nothing, because the instance
    // is made with `playOnActivate` off.
    particles.GetNode().SetPosition(position);
    particles.GetNode().SetActive(true);
    particles.Play();
    _activeEffects.push_back({particles, effect});
    return &particles;
}

// Reached only through `PlayEffect`, which has already checked that the type has an entry, so `at`
// finds one.
ParticleSystem& EffectsManager::CreateEffect(EffectType effect) {
    ParticleSystem& particles = AddParticles(GetNode(), ToString(effect), _prefabsMap.at(effect),
                                             {.order = _definition.sortingOrder, .playOnActivate = false});
    particles.SetSortingLayer(_definition.sortingLayer);
    particles.GetNode().SetRotation(_effectRotation);
    return particles;
}

void EffectsManager::RecycleStoppedEffects() {
    std::erase_if(_activeEffects, [this](const ActiveEffect& effect) {
        // An instance destroyed from elsewhere is dropped from the list and not handed back to its
        // pool.
        if (!effect.particles) {
            return true;
        }
        if (!effect.particles->IsStopped()) {
            return false;
        }
        effect.particles->GetNode().SetActive(false);
        _effectPools[effect.type].Release(*effect.particles);
        return true;
    });
}

// Nothing is looked up until the entry is due, so a type without an entry is logged then and not
// here.
void EffectsManager::PlayDelayedEffect(EffectType effect, float delay, Node& target,
                                       VisibilityPredicate visibilityPredicate) {
    _queuedEffects.emplace_back(effect, delay, target, std::move(visibilityPredicate));
}

void EffectsManager::PlayDelayedEffect(EffectType effect, float delay, Vec3 fixedPosition,
                                       VisibilityPredicate visibilityPredicate) {
    _queuedEffects.emplace_back(effect, delay, fixedPosition, std::move(visibilityPredicate));
}

// The fly sound is requested at the call and does not wait for `delay`.
void EffectsManager::SpawnTrail(int index, float scale, Vec3 start, Vec3 target, Seconds duration, Seconds delay,
                                TrailCallback onComplete) {
    PlaySound(EffectSound::XpFly, *_definition.effectSoundsPack);
    _trailsSpawner.CreateTrail(index, scale, start, target, duration, delay, Arrival(std::move(onComplete)));
}

void EffectsManager::SpawnTrail(int index, float scale, Vec3 start, bool checkViewportBounds, Seconds duration,
                                Seconds delay, TrailCallback onComplete) {
    PlaySound(EffectSound::XpFly, *_definition.effectSoundsPack);
    // The spawner takes the duration before the viewport check, the reverse of this method's own
    // order.
    _trailsSpawner.CreateTrail(index, scale, start, duration, checkViewportBounds, delay,
                               Arrival(std::move(onComplete)));
}

std::shared_ptr<const ITrailCustomization>
EffectsManager::SpawnCustomTrail(int index, Vec3 start, bool checkViewportBounds, Seconds duration) {
    PlaySound(EffectSound::XpFly, *_definition.effectSoundsPack);
    return WithArrival(
        _trailsSpawner.CreateCustomTrail(index, start, duration, checkViewportBounds, DEFAULT_TRAIL_DELAY));
}

std::shared_ptr<const INonTargetTrailCustomization>
EffectsManager::SpawnCustomTrail(int index, const ui::RectTransform& spawnPoint, Vec3 target, Seconds duration) {
    PlaySound(EffectSound::XpFly, *_definition.effectSoundsPack);
    return WithArrival(_trailsSpawner.CreateCustomTrail(index, spawnPoint, target, duration, DEFAULT_TRAIL_DELAY));
}

// Only queues. The fly sound and the trail itself wait until the entry is due and visible.
void EffectsManager::SpawnDelayedTrail(int index, float scale, float delay, Node& spawnPoint,
                                       VisibilityPredicate visibilityPredicate) {
    _queuedTrailEffects.emplace_back(index, scale, delay, spawnPoint, std::move(visibilityPredicate));
}

void EffectsManager::SpawnDelayedTrail(int index, float scale, float delay, Vec3 fixedPosition,
                                       VisibilityPredicate visibilityPredicate) {
    _queuedTrailEffects.emplace_back(index, scale, delay, fixedPosition, std::move(visibilityPredicate));
}

TrailCallback EffectsManager::Arrival(TrailCallback onComplete) {
    return [this, onComplete = std::move(onComplete)](int arrived, Vec3 position) {
        // A caller's completion that throws must not cost the trail its arrival: without the guard its index would
        // never come back, and the hub would run out of trails for good.
        if (onComplete) {
            Guarded([&] { onComplete(arrived, position); });
        }
        // Runs after the caller's completion, so the derived class hears of an index last.
        CompleteTrail(arrived, position);
    };
}

template <class Customization>
std::shared_ptr<const Customization> EffectsManager::WithArrival(std::shared_ptr<const Customization> customization) {
    customization->OnComplete(this, [this](int arrived, Vec3 position, const INonTargetTrailCustomization& trail) {
        // The custom sound is asked for on arrival, so a caller can still choose one after the
        // trail has been returned to it.
        if (TrailCompleteSound sound; trail.TryGetCustomCompleteSound(sound)) {
            CompleteTrail(arrived, position, sound);
        } else {
            CompleteTrail(arrived, position);
        }
    });
    return customization;
}

// The cooldown concerns the sound alone. Two trails that land 0.05 seconds apart fall within one
// cooldown of 0.1, yet each reports its own index.
void EffectsManager::CompleteTrail(int index, Vec3 position) {
    PlayLimitedSound(EffectSound::XpCollect, *_definition.effectSoundsPack, TRAIL_END_SOUND_COOLDOWN);
    OnTrailSequenceComplete(index, position);
}

void EffectsManager::CompleteTrail(int index, Vec3 position, TrailCompleteSound sound) {
    // Without a sound manager, or with a null sound, the trail lands silently but is still
    // reported as complete.
    if (SoundManager* sounds = SoundManager::Instance(); sounds && sound.first) {
        sounds->PlayLimitedSound(sound.first, TRAIL_END_SOUND_COOLDOWN, sound.second);
    }
    OnTrailSequenceComplete(index, position);
}

} // namespace lumbrook
