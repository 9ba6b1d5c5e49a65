/*
 * Stages the arrival of new characters and books what they earn. The population puts a character
 * into the world, and this code adds the sound, the pop-up animation, the saved count, the
 * progress and the energy. A hatch spawns a new blob, sends it walking, records the progress and
 * then lets the population thin out the crowd. Energy reaches the battery either when a trail
 * effect calls back or at once.
 */
#include "game/hub/characters/population/pomble_spawner.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/hub/characters/blob_char_controller.hpp"
#include "game/hub/characters/char_controller.hpp"
#include "game/hub/characters/population/population.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds ADULT_SCALE_ANIM_TIME = 0.35F;
constexpr float ADULT_START_SCALE = 0.5F;
constexpr float HATCH_WALK_DISTANCE = 5;
/// So that the taps that open a capsule do not pick up its blob.
constexpr Seconds HATCH_UNTOUCHABLE_TIME = 0.8F;

} // namespace

BlobCharController& PombleSpawner::Hatch(PombleType type, Vec3 position) {
    TrackingManager::TryTrackNewBlob(type, false);
    BlobCharController& blob = SpawnNewCharBlob(type, position);
    std::optional<Vec3> target;
    blob.TryWalkToDirection({Sign(position.x), -1}, HATCH_WALK_DISTANCE, target, COVERED_CELL_TYPES);
    blob.DisableInteractableCollider(HATCH_UNTOUCHABLE_TIME);
    // The position still has the height the caller gave, since SpawnNewCharBlob flattens only its
    // own copy, and the energy trail starts from there.
    RecordProgress({type, CharProgressState::Blob}, position);
    // Comes after the spawn, so that the new blob is already in the counts that decide how many
    // must go.
    _population.TryStashInvisiblePombles();
    return blob;
}

BlobCharController& PombleSpawner::SpawnNewCharBlob(PombleType type, Vec3 position) {
    position.y = 0;
    PlaySound(CharacterSounds::BlobHappy, position);
    BlobCharController& blob = _population.SpawnCharBlob(type, position, true);
    PopUp(blob, 0, PomblesManager::SPAWN_SCALE_ANIM_TIME);
    CharsData().AddBlob(type);
    return blob;
}

CharController& PombleSpawner::SpawnNewAdult(PombleType type, Vec3 position) {
    position.y = 0;
    TrackingManager::TryTrackNewAdult(type);
    PlaySound(CharacterSounds::AdultHappy, position);
    CharController& adult = _population.SpawnAdult(type, position);
    PopUp(adult, ADULT_START_SCALE, ADULT_SCALE_ANIM_TIME);
    CharsData().AddAdult(type);
    UpdateAllCollectedFlag();
    return adult;
}

void PombleSpawner::PopUp(CharControllerBase& character, float startScale, Seconds duration) {
    Node& node = character.GetNode();
    // Both tween callbacks hold a copy of this closure, and the shared flag lets the copies agree
    // that the burst has been played.
    const auto burstOnce = [this, &node, hasPlayed = std::make_shared<bool>(false)] {
        if (!std::exchange(*hasPlayed, true)) {
            _services.fxManager.PlayEffect(EffectType::StarExplosion01,
                                           node.Position() + PomblesManager::SPAWN_PARTICLE_OFFSET);
        }
    };
    // Set right away, because the tween waits for its delay and the character would show at its
    // old size until then.
    node.SetLocalScale(startScale);
    tween::Scale(node, 1, duration)
        .SetDelay(PomblesManager::SPAWN_SCALE_ANIM_DELAY)
        .OnStart(burstOnce)
        .OnKill([&node, burstOnce] {
            // A tween killed early would leave the character too small, and one killed before its
            // start would have skipped the burst.
            node.SetLocalScale(1);
            burstOnce();
        });
}

void PombleSpawner::RecordProgress(PombleProgress reached, Vec3 position) {
    _services.mergeProgressData.UpdateProgress(reached);
    CharsData().SetCharProgressState(reached.type, reached.state);
    SpawnEnergyTrail(reached.type, position);
}

void PombleSpawner::UpdateAllCollectedFlag() {
    _services.mergeProgressData.UpdateProgress();
    const bool wasUnlocked = std::exchange(_isAllAdultsUnlocked, _services.mergeProgressData.IsProgressionCompleted());
    // Only the step from incomplete to complete gets past this; a flag that was already set, also
    // through SetAllAdultsUnlocked, ends it here.
    if (wasUnlocked || !_isAllAdultsUnlocked) {
        return;
    }
    const HubAreaType area = PlayerData().CurrentArea();
    if (!PlayerData().IsAreaComplete(area)) {
        TrackingManager::TrackAreaComplete(area);
    }
    PlayerData().SetAreaComplete(area);
}

void PombleSpawner::SpawnEnergyTrail(PombleType type, Vec3 start) {
    if (_energyUpdateHandler.HasReachedMaxEnergy()) {
        return;
    }
    // With no trail available the energy is credited at once instead of being lost.
    if (int trail = -1; _services.fxManager.TryGetAvailableTrail(trail)) {
        _services.fxManager.SpawnTrail(
            trail, PomblesManager::ENERGY_TRAIL_SCALE, start, false, EffectsManager::DEFAULT_TRAIL_SEQUENCE_DURATION,
            EffectsManager::DEFAULT_TRAIL_DELAY, WhileAlive(this, [this, type](auto&&...) { AccumulateEnergy(type); }));
    } else {
        AccumulateEnergy(type);
    }
}

void PombleSpawner::AccumulateEnergy(PombleType type) const {
    // A kind without a rate adds nothing; a rate of 5 passes 0.5 on to the battery.
    if (const float* rate = _services.energyAccumulationData.ChargeRatesByPombles().Find(type)) {
        _energyUpdateHandler.UpdateBatteryStatus(*rate * PomblesManager::ENERGY_GAIN_MODIFIER);
    }
}

} // namespace lumbrook::hub
