#pragma once

namespace lumbrook {

/// Runs the game as smoothly as the screen can show it.
class RefreshRateUtility {
public:
    RefreshRateUtility() = delete;

    /// The target frame rate becomes the screen's refresh rate at its current resolution.
    static void SetRefreshRate();
};

} // namespace lumbrook
