#pragma once

namespace quillora {

/// Reports how many ads the player has seen when the total play time passes 30, 60, 120 and 300 minutes. It runs only
/// on installs that had it from their first run on.
class AdsPerMinuteTracker {
public:
    static void Init();
    static void Update();
    static void SaveData();
    static bool IsEnabled();
};

} // namespace quillora
