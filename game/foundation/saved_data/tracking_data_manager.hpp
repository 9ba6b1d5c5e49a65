#pragma once

#include "game/foundation/saved_data/saved_data_helper.hpp"

namespace lumbrook {

/// The saved analytics flags: whether this install reports playtime milestones, and which one-time events were sent.
class TrackingDataManager {
public:
    bool PlaytimeIntervalTrackingEnabled() const { return _playtimeIntervalTrackingEnabled; }
    void SetPlaytimeIntervalTrackingEnabled(bool value) {
        _playtimeIntervalTrackingEnabled = value;
        SavedDataHelper::SetBool(INTERVAL_TRACKING_KEY, value);
    }

    bool IsEventTracked(std::string_view key) const { return SavedDataHelper::GetBool(key); }
    void SetEventAsTracked(std::string_view key) { SavedDataHelper::SetBool(key, true); }

private:
    static constexpr std::string_view INTERVAL_TRACKING_KEY = "PlaytimeIntervalTrackingEnabled";

    bool _playtimeIntervalTrackingEnabled = SavedDataHelper::GetBool(INTERVAL_TRACKING_KEY);
};

} // namespace lumbrook
