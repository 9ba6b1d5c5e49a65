#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillora {

/// What the ads-per-minute tracker saves between runs.
struct AdsPerMinuteTrackerData {
    bool enabled = true;
    /// The minutes of the last milestone sent.
    int lastMinuteTracked = 0;
    // Of earlier runs.
    int totalInterstitials = 0;
    int totalRewarded = 0;
    int totalPlayable = 0;

    // With this run's.
    int CurrentIntersitials() const;
    int CurrentRewarded() const;
    int CurrentPlayables() const;

    /// "enabled|lastMinuteTracked|interstitials|rewarded|playables", with this run's counts included.
    std::string ToSavedDataString() const;
    /// None unless the line has the five numbers.
    static std::optional<AdsPerMinuteTrackerData> Parse(std::string_view line);
};

/// Reports how many ads the player has seen when the total play time passes 30, 60, 120 and 300 minutes. It runs only
/// on installs that had it from their first run on.
class AdsPerMinuteTracker {
public:
    static constexpr const char* ADS_OVER_TIME_SAVEDATA_KEY = "AdsPerMinute";

    /// Sorted when initialised.
    static inline std::vector<int> minutesToTrack = {30, 60, 120, 300};
    static inline bool initialized = false;
    static inline std::optional<AdsPerMinuteTrackerData> data;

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
