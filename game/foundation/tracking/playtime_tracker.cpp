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
    TrackingDataManager& flags = SavedDataManager::Instance().TrackingDataManager();
    if (quillora::SavedData::first_run) {
        flags.SetPlaytimeIntervalTrackingEnabled(true);
    }
    if (flags.PlaytimeIntervalTrackingEnabled() && !PlaytimeOverLimit()) {
        TrackMilestone();
    }
}

void PlaytimeTracker::OnUpdate() {
    if (!CanRunTracker()) {
        return;
    }
    if (_eventTrackTimer <= 0) {
        TrackMilestone();
    }
    _eventTrackTimer -= engine::Time::Delta();
}

void PlaytimeTracker::TrackMilestone() {
    TrackingManager::TryTrackPlaytimeMilestone();
    _eventTrackTimer = TrackingHelper::GetDurationTillNextTimeTrack();
    _canRunTracker = !PlaytimeOverLimit();
}

} // namespace lumbrook
