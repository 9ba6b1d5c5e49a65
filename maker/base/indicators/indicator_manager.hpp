#pragma once

#include "maker/base/indicators/indicator_controller.hpp"

#include <map>

namespace quillora {

/// The user's four settings switches, shared by the game and the club. They read the saved data on first use.
class IndicatorManager {
public:
    static IndicatorController& GetController(IndicatorType type);

    /// Filled on first use.
    static inline std::map<IndicatorType, IndicatorController> indicators;
};

} // namespace quillora
