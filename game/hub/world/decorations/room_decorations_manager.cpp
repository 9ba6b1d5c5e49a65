/*
 * Turns decoration data into placed nodes and can reveal them one at a time. Both spawn methods go
 * through Place, which, when the sequence is wanted, scales the new decoration to nothing and adds
 * it to the pending queue; a single routine then empties that queue. Init must come first, because
 * the unlock check reads the progress data and the routine uses the effects and sounds.
 */
#include "game/hub/world/decorations/room_decorations_manager.hpp"

#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SPAWN_INTERVAL = 0.1125F;

} // namespace

void RoomDecorationsManager::Init(const IMergeProgressData& progressData, IEffectsManager& fxManager,
                                  const HubSoundsPackData& hubSoundsPack) {
    _progressData = &progressData;
    _fxManager = &fxManager;
    this->hubSoundsPack = &hubSoundsPack;
}

void RoomDecorationsManager::SpawnDecorations(bool isSequenceShown) {
    // Each template is looked up once in a call, however many copies stand about.
    OrderedMap<std::string, const DecorationTemplate*> loaded;
    for (const DecorationData& data : _dataHolder.DecorationsData()) {
        if (!IsAbleToSpawnDecoration(data)) {
            continue;
        }
        // A new name gets a null pointer here, and because this is a reference, the assignment
        // below fills the map's entry as well.
        const DecorationTemplate*& decoration = loaded[data.PrefabName()];
        if (!decoration) {
            decoration = HubResourcesLoader::LoadDecoration(data.PrefabName());
        }
        if (!decoration) {
            throw std::runtime_error(fmt::format("There is no decoration {}", data.PrefabName()));
        }
        for (const DecorationItemData& placement : data.PlacementsInHub()) {
            Place(*decoration, data.PrefabName(), placement.position, isSequenceShown)
                .GetNode()
                .SetLocalScale(placement.scale);
        }
        // Recorded only once its copies stand, so later calls skip this name, while a failed
        // lookup leaves it to be tried again. SpawnDecoration records nothing here.
        spawnedDecorationsData.push_back(data);
    }
    if (!_pendingDecorations.empty()) {
        PlaySpawnedDecorationSequence();
    }
}

Decoration& RoomDecorationsManager::SpawnDecoration(std::string_view prefabName, Vec3 position, bool isSequenceShown) {
    const DecorationTemplate* decoration = HubResourcesLoader::LoadDecoration(prefabName);
    if (!decoration) {
        throw std::runtime_error(fmt::format("There is no decoration {}", prefabName));
    }
    Decoration& placed = Place(*decoration, prefabName, position, isSequenceShown);
    if (isSequenceShown) {
        PlaySpawnedDecorationSequence();
    }
    return placed;
}

bool RoomDecorationsManager::IsDecorationUnlocked(DecorationType type) const {
    // The type's number picks the kind that unlocks it: type 2 needs kinds[2] to have reached
    // Adult. A type beyond the end of the list stays locked.
    const auto index = static_cast<std::size_t>(type);
    const std::vector<PombleType>& kinds = _progressData->TypesForProgression();
    return type != DecorationType::DiscoBall && index < kinds.size() &&
           _progressData->IsTypeUnlocked(kinds[index], CharProgressState::Adult);
}

bool RoomDecorationsManager::IsAbleToSpawnDecoration(const DecorationData& data) const {
    return !data.PrefabName().empty() &&
           std::ranges::count(spawnedDecorationsData, data.PrefabName(), &DecorationData::PrefabName) == 0 &&
           IsDecorationUnlocked(data.Type());
}

Decoration& RoomDecorationsManager::Place(const DecorationTemplate& decoration, std::string_view prefabName,
                                          Vec3 position, bool isSequenceShown) {
    Node& node = GetNode().AddChild(prefabName);
    node.SetPosition(position);
    node.SetEuler(DECORATION_ROTATION);
    Decoration& placed = decoration(node);
    if (isSequenceShown) {
        placed.SetScale(Vec3(0));
        _pendingDecorations.emplace_back(placed);
    }
    return placed;
}

void RoomDecorationsManager::PlaySpawnedDecorationSequence() {
    // Two routines would empty the queue at twice the pace. Stopping the old one loses nothing,
    // since waiting entries stay in the member queue ahead of the new ones.
    StopAllRoutines();
    StartRoutine(ShowPendingDecorations());
}

Routine RoomDecorationsManager::ShowPendingDecorations() {
    while (!_pendingDecorations.empty()) {
        const Ref<Decoration> decoration = _pendingDecorations.front();
        // Taken out before it is shown, so a restart during the wait does not show it twice.
        _pendingDecorations.pop_front();
        if (decoration) {
            decoration->PlayAppearAnimation();
            _fxManager->PlayEffect(EffectType::DecorationSpawn, decoration->FXSpawnPosition());
            PlaySound(HubSound::OpenToyBox, *hubSoundsPack, decoration->GetNode().Position(),
                      DECORATION_SPAWN_SOUND_VOLUME);
            // Three decorations start at 0, 0.1125 and 0.225 seconds; an empty reference is passed
            // over without a pause.
            co_await WaitSeconds(SPAWN_INTERVAL);
        }
    }
}

} // namespace lumbrook::hub
