#pragma once

namespace quillora {

/// Reports how many ads the player has seen when the total play time passes 30, 60, 120 and 300 minutes. It runs only
/// on installs that had it from their first run on.
class AdsPerMinuteTracker {
public:
    static void Init();
    static void Update();
    /// On quit and on every pause: the counts of this run join the saved ones.
    static void OnApplicationQuit();
    static void SaveData();
    /// Sends the milestone of these minutes, and marks it sent even when the analytics SDK fails.
    static void TrySendAdsWatchedEventUnique(int minutes);
    static bool IsEnabled();
};

} // namespace quillora
