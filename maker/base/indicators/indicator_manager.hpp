#pragma once

#include "maker/base/indicators/indicator_controller.hpp"

namespace quillora {

/// The user's four settings switches, shared by the game and the club. They read the saved data on first use.
class IndicatorManager {
public:
    static IndicatorController& GetController(IndicatorType type);
};

} // namespace quillora
