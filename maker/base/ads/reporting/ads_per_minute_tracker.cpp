#include "maker/base/ads/reporting/ads_per_minute_tracker.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/analytics_sdk.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <algorithm>

namespace quillora {
using Data = AdsPerMinuteTrackerData;

int Data::CurrentIntersitials() const {
    return totalInterstitials + AdServices::interstitials_shown + AdServices::interstitial_videos_shown;
}

int Data::CurrentRewarded() const {
    return totalRewarded + AdServices::rewarded_videos_shown;
}

int Data::CurrentPlayables() const {
    return totalPlayable + AdServices::playables_shown;
}

std::string Data::ToSavedDataString() const {
    return fmt::format("{:d}|{}|{}|{}|{}", enabled, lastMinuteTracked, CurrentIntersitials(), CurrentRewarded(),
                       CurrentPlayables());
}

std::optional<Data> Data::Parse(std::string_view line) {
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
    return Data{numbers[0] == 1, numbers[1], numbers[2], numbers[3], numbers[4]};
}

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
        data = Data::Parse(SavedData::GetString(ADS_OVER_TIME_SAVEDATA_KEY));
    }
    std::ranges::sort(minutesToTrack);
    initialized = true;
}

void AdsPerMinuteTracker::Update() {
    if (!initialized) {
        return Init();
    }
    if (!IsEnabled()) {
        return;
    }
    for (const int minutes : minutesToTrack) {
        if (data->lastMinuteTracked < minutes && SavedData::total_play_time / 60 >= minutes) {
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
