#include "maker/base/indicators/indicator_manager.hpp"

#include <stdexcept>

namespace quillora {

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    static IndicatorController indicators[] = {
        {IndicatorType::Music, IndicatorController::DEFAULT_STATE},
        {IndicatorType::Sounds, IndicatorController::DEFAULT_STATE},
        {IndicatorType::Vibration, IndicatorController::VALUE},
        {IndicatorType::Notifications, IndicatorController::DEFAULT_STATE},
    };
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(indicators)) {
        throw std::out_of_range("Indicator not added to list");
    }
    return indicators[index];
}

} // namespace quillora
