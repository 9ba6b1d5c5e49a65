#pragma once

#include "engine/scene/scenes.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "tools/drive/driver.hpp"

namespace test {

/// Whether this is the scene, with no loading screen over it.
inline bool IsShowing(std::string_view scene) {
    return engine::Scenes::CurrentName() == scene && !lumbrook::TransitionController::Instance().ScreenVisible();
}

[[nodiscard]] inline bool Reaches(drive::Driver& driver, std::string_view scene) {
    return driver.WaitUntil([scene] { return IsShowing(scene); });
}

/// Waits for the title screen to settle, and leaves it for the current area.
inline void PressPlay(drive::Driver& driver) {
    driver.Until("PlayButton");
    driver.Wait(1);
    driver.Tap("PlayButton");
}

} // namespace test
