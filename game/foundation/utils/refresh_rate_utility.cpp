/*
 * Copies the screen's refresh rate into the engine's target once per call, without following later
 * changes.
 */
#include "game/foundation/utils/refresh_rate_utility.hpp"

#include "engine/core/screen.hpp"
#include "engine/platform/application.hpp"

namespace lumbrook {

void RefreshRateUtility::SetRefreshRate() {
    engine::Application::SetTargetFrameRate(engine::Screen::RefreshRate());
}

} // namespace lumbrook
