#pragma once

namespace quillora {

/// The frame steps of the maker's timers, in seconds. Neither follows the game's time scale, and neither is ever 0.
class TimeUtils {
public:
    /// At most the engine's longest frame.
    static float capped_unscaled_delta_time();
    /// At most the configuration's `unscaled_delta_time_cap`.
    static float unscaled_delta_time();
    static float GetUnscaledDeltaTime() { return unscaled_delta_time(); }
};

} // namespace quillora
