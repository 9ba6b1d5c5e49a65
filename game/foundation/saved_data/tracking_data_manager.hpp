#pragma once

#include "game/foundation/saved_data/saved_data_helper.hpp"

namespace lumbrook {

/// The saved analytics flags: whether this install reports playtime milestones, and which one-time events were sent.
class TrackingDataManager {
public:
    /// The manager's own key. The one-time events each have a key of their own, made from the event's texts.
    ENGINE_NESTED_ENUM(SaveDataKeys, PlaytimeIntervalTrackingEnabled);

    bool PlaytimeIntervalTrackingEnabled() const { return _playtimeIntervalTrackingEnabled; }
    void SetPlaytimeIntervalTrackingEnabled(bool value) {
        _playtimeIntervalTrackingEnabled = value;
        SavedDataHelper::SetBool(SaveDataKeys::PlaytimeIntervalTrackingEnabled, value);
    }

    bool IsEventTracked(std::string_view key) const { return SavedDataHelper::GetBool(key); }
    void SetEventAsTracked(std::string_view key) { SavedDataHelper::SetBool(key, true); }

private:
    bool _playtimeIntervalTrackingEnabled = SavedDataHelper::GetBool(SaveDataKeys::PlaytimeIntervalTrackingEnabled);
};

} // namespace lumbrook
