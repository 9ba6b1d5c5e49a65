#include "game/foundation/effects/hub_area_effect_manager.hpp"

#include <numeric>

namespace lumbrook {

void HubAreaEffectManager::Init(engine::Camera& camera, engine::ui::RectTransform* persistentTrailTarget) {
    EffectsManager::Init(camera, persistentTrailTarget);
    _availableTrailIndexes.resize(static_cast<std::size_t>(MaxTrailsCount()));
    std::iota(_availableTrailIndexes.begin(), _availableTrailIndexes.end(), 0);
}

std::optional<int> HubAreaEffectManager::TryGetAvailableTrail() {
    if (_availableTrailIndexes.empty()) {
        return std::nullopt;
    }
    const int index = _availableTrailIndexes.front();
    _availableTrailIndexes.pop_front();
    return index;
}

void HubAreaEffectManager::OnTrailSequenceComplete(int index, engine::Vec3) {
    _availableTrailIndexes.push_back(index);
}

} // namespace lumbrook
