#pragma once

/// Runs the game as smoothly as the screen can show it.
namespace lumbrook::RefreshRateUtility {

/// The target frame rate becomes the screen's refresh rate at its current resolution.
void SetRefreshRate();

} // namespace lumbrook::RefreshRateUtility
