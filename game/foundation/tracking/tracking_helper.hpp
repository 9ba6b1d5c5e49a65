#pragma once

#include "engine/time/time.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <string_view>

/// The labels of the game's analytics events.
namespace lumbrook::TrackingHelper {

/// Seconds of play beyond which all installs fall into one group.
inline constexpr double PLAYTIME_GROUP_MAX_BOUND = 18000;

/// The start of the group that the total play time is in, as "hh:mm:ss".
std::string GetPlaytimeGroup();
/// Until the next group begins, plus one second so that it surely has.
engine::Seconds GetDurationTillNextTimeTrack();
std::string GetCoinGroup();
double GetFixedTotalPlaytime();
std::string GetSceneTrackingLabel(Scene scene);
std::string SavedEventKey(std::string_view event, std::string_view category, std::string_view action);

} // namespace lumbrook::TrackingHelper
