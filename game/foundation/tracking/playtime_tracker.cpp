/*
 * Sends a play-time milestone whenever the total play time enters a new group. OnFirstRun settles
 * whether this install takes part and sends the group it starts in, then OnUpdate counts a timer
 * down, sends the next group and sets the timer again.
 */
#include "game/foundation/tracking/playtime_tracker.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/tracking_helper.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace lumbrook {
namespace {

bool PlaytimeOverLimit() {
    return quillora::SavedData::total_play_time >= TrackingHelper::PLAYTIME_GROUP_MAX_BOUND;
}

} // namespace

void PlaytimeTracker::OnFirstRun() {
    if (initComplete) {
        return;
    }
    TrackingDataManager& flags = SavedDataManager::Instance().TrackingDataManager();
    // The flag is kept in the saved data, so an install that got it on its first run still passes
    // the check below on later ones.
    if (quillora::SavedData::first_run) {
        flags.SetPlaytimeIntervalTrackingEnabled(true);
    }
    if (PlaytimeOverLimit() || !flags.PlaytimeIntervalTrackingEnabled()) {
        _canRunTracker = false;
        return;
    }
    _eventTrackTimer = TrackingHelper::GetDurationTillNextTimeTrack();
    TrackingManager::TryTrackPlaytimeMilestone();
    initComplete = true;
}

void PlaytimeTracker::OnUpdate() {
    if (!CanRunTracker()) {
        return;
    }
    if (_eventTrackTimer <= 0) {
        TrackingManager::TryTrackPlaytimeMilestone();
        _eventTrackTimer = TrackingHelper::GetDurationTillNextTimeTrack();
        // Tested after sending, so that the group beyond the limit is still reported before the
        // tracker stops.
        if (PlaytimeOverLimit()) {
            _canRunTracker = false;
            return;
        }
    }
    _eventTrackTimer -= engine::Time::Delta();
}

} // namespace lumbrook
