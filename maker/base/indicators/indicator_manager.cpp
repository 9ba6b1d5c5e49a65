/*
 * Builds the controllers on the first request and hands out references to them, which stay valid
 * as long as their entries remain in the map.
 */
#include "maker/base/indicators/indicator_manager.hpp"

#include <stdexcept>

namespace quillora {

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    if (indicators.empty()) {
        // Vibration starts switched on but not offered, as its `enabled` bit is missing.
        const std::pair<IndicatorType, int> defaults[] = {
            {IndicatorType::Music, IndicatorController::DEFAULT_STATE},
            {IndicatorType::Sounds, IndicatorController::DEFAULT_STATE},
            {IndicatorType::Vibration, IndicatorController::value},
            {IndicatorType::Notifications, IndicatorController::DEFAULT_STATE},
        };
        for (const auto& [each, state] : defaults) {
            // The first `each` is the map's key; the second and `state` build the controller in
            // place.
            indicators.try_emplace(each, each, state);
        }
    }
    const auto controller = indicators.find(type);
    if (controller == indicators.end()) {
        throw std::out_of_range("Indicator not added to list");
    }
    return controller->second;
}

} // namespace quillora
