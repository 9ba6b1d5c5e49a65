/*
 * Keeps a first-in, first-out queue of free trail indexes: Init fills it, TryGetAvailableTrail
 * takes from the front, and completed trails rejoin at the back.
 */
#include "game/foundation/effects/hub_area_effect_manager.hpp"

#include <numeric>

namespace lumbrook {

void HubAreaEffectManager::Init(engine::Camera& camera, engine::ui::RectTransform* persistentTrailTarget) {
    EffectsManager::Init(camera, persistentTrailTarget);
    _availableTrailIndexes.resize(static_cast<std::size_t>(MaxTrailsCount()));
    // Numbers the slots from 0, so three trails give 0, 1, 2.
    std::iota(_availableTrailIndexes.begin(), _availableTrailIndexes.end(), 0);
}

bool HubAreaEffectManager::TryGetAvailableTrail(int& index) {
    if (_availableTrailIndexes.empty()) {
        index = -1;
        return false;
    }
    index = _availableTrailIndexes.front();
    _availableTrailIndexes.pop_front();
    return true;
}

void HubAreaEffectManager::OnTrailSequenceComplete(int index, engine::Vec3) {
    _availableTrailIndexes.push_back(index);
}

} // namespace lumbrook
