#include "maker/base/ads/reporting/ads_per_minute_tracker.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/analytics_sdk.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora {
namespace {

constexpr std::string_view ADS_OVER_TIME_SAVEDATA_KEY = "AdsPerMinute";
constexpr int MINUTES_TO_TRACK[] = {30, 60, 120, 300};

struct AdsPerMinuteTrackerData {
    bool enabled = true;
    int lastMinuteTracked = 0;
    // Of earlier runs.
    int totalInterstitials = 0;
    int totalRewarded = 0;
    int totalPlayable = 0;

    int CurrentIntersitials() const {
        return totalInterstitials + AdServices::interstitials_shown + AdServices::interstitial_videos_shown;
    }
    int CurrentRewarded() const { return totalRewarded + AdServices::rewarded_videos_shown; }
    int CurrentPlayables() const { return totalPlayable + AdServices::playables_shown; }

    std::string ToSavedDataString() const {
        return fmt::format("{:d}|{}|{}|{}|{}", enabled, lastMinuteTracked, CurrentIntersitials(), CurrentRewarded(),
                           CurrentPlayables());
    }
};

bool initialized = false;
std::optional<AdsPerMinuteTrackerData> data;

std::optional<AdsPerMinuteTrackerData> ParseSavedLine(std::string_view line) {
    std::vector<int> numbers;
    for (const std::string& text : engine::Split(line, "|")) {
        const std::optional<int> number = engine::ParseInt(text);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    if (numbers.size() != 5) {
        return std::nullopt;
    }
    return AdsPerMinuteTrackerData{numbers[0] == 1, numbers[1], numbers[2], numbers[3], numbers[4]};
}

} // namespace

void AdsPerMinuteTracker::Init() {
    if (initialized || !SavedData::initialized) {
        return;
    }
    if (SavedData::first_run) {
        data.emplace();
        engine::Log::Info("User first run, AdsPerMinuteTracker will be enabled.");
        // A first run that ends without a pause or a quit must not switch the tracker off for good.
        SaveData();
    } else {
        data = ParseSavedLine(SavedData::GetString(ADS_OVER_TIME_SAVEDATA_KEY));
    }
    initialized = true;
}

void AdsPerMinuteTracker::Update() {
    if (!initialized) {
        return Init();
    }
    for (const int minutes : MINUTES_TO_TRACK) {
        if (IsEnabled() && data->lastMinuteTracked < minutes && SavedData::total_play_time / 60 >= minutes) {
            return TrySendAdsWatchedEventUnique(minutes);
        }
    }
}

void AdsPerMinuteTracker::TrySendAdsWatchedEventUnique(int minutes) {
    if (!SavedData::initialized || !data) {
        return;
    }
    try {
        if (IAnalyticsSdk::installed) {
            IAnalyticsSdk::installed->LogEvent({fmt::format("ads_in_{}_mins", minutes),
                                                {{"rewardedWatched", data->CurrentRewarded()},
                                                 {"interstitialWatched", data->CurrentIntersitials()},
                                                 {"playableWatched", data->CurrentPlayables()}}});
        }
    } catch (const std::exception& error) {
        engine::Log::Info("Could not send event:\n{}", error.what());
    }
    data->lastMinuteTracked = minutes;
    SaveData();
}

void AdsPerMinuteTracker::OnApplicationQuit() {
    SaveData();
}

void AdsPerMinuteTracker::SaveData() {
    if (data) {
        SavedData::SetString(ADS_OVER_TIME_SAVEDATA_KEY, data->ToSavedDataString());
    }
}

bool AdsPerMinuteTracker::IsEnabled() {
    return data && data->enabled;
}

} // namespace quillora
