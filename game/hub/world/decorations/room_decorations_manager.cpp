#include "game/hub/world/decorations/room_decorations_manager.hpp"

#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SPAWN_INTERVAL = 0.1125F;
constexpr float DECORATION_SPAWN_SOUND_VOLUME = 0.35F;

} // namespace

void RoomDecorationsManager::Init(const IMergeProgressData& progressData, IEffectsManager& fxManager) {
    _progressData = &progressData;
    _fxManager = &fxManager;
}

void RoomDecorationsManager::SpawnDecorations() {
    std::vector<DecorationData> stillLocked;
    for (DecorationData& data : _unspawnedDecorations) {
        if (!IsDecorationUnlocked(data.type)) {
            stillLocked.push_back(std::move(data));
            continue;
        }
        for (const DecorationItemData& placement : data.placementsInHub) {
            Place(data.type, placement, true);
        }
    }
    _unspawnedDecorations = std::move(stillLocked);
    RestartAppearSequence();
}

Decoration& RoomDecorationsManager::SpawnDecoration(DecorationType type, Vec3 position, bool isSequenceShown) {
    Decoration& decoration = Place(type, {.position = position}, isSequenceShown);
    if (isSequenceShown) {
        RestartAppearSequence();
    }
    return decoration;
}

bool RoomDecorationsManager::IsDecorationUnlocked(DecorationType type) const {
    const auto index = static_cast<std::size_t>(type);
    const std::vector<PombleType>& kinds = _progressData->TypesForProgression();
    return type != DecorationType::DiscoBall && index < kinds.size() &&
           _progressData->IsTypeUnlocked(kinds[index], CharProgressState::Adult);
}

Decoration& RoomDecorationsManager::Place(DecorationType type, const DecorationItemData& placement,
                                          bool isSequenceShown) {
    Node& node = stage::Stand(GetNode(), NameOf(type), placement.position);
    node.SetLocalScale(placement.scale);
    Decoration& decoration = _builder(node, type);
    if (isSequenceShown) {
        decoration.SetScale(Vec3(0));
        _pendingDecorations.emplace_back(decoration);
    }
    return decoration;
}

void RoomDecorationsManager::RestartAppearSequence() {
    StopAllRoutines();
    StartRoutine(ShowPendingDecorations());
}

Routine RoomDecorationsManager::ShowPendingDecorations() {
    while (!_pendingDecorations.empty()) {
        const Ref<Decoration> decoration = _pendingDecorations.front();
        _pendingDecorations.pop_front();
        if (decoration) {
            decoration->PlayAppearAnimation();
            _fxManager->PlayEffect(EffectType::DecorationSpawn, decoration->FXSpawnPosition());
            PlaySound(HubSound::OpenToyBox, decoration->GetNode().Position(), DECORATION_SPAWN_SOUND_VOLUME);
            co_await WaitSeconds(SPAWN_INTERVAL);
        }
    }
}

} // namespace lumbrook::hub
