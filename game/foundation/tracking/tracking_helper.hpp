#pragma once

#include "engine/time/time.hpp"
#include "game/foundation/shared/enums.hpp"

#include <array>
#include <string>
#include <string_view>

/// The labels of the game's analytics events.
namespace lumbrook::TrackingHelper {

/// Seconds of play beyond which all installs fall into one group.
inline constexpr double PLAYTIME_GROUP_MAX_BOUND = 18000;
inline constexpr const char* PLAYTIME_GROUP_MAX_NAME = ">05:00:00";
inline constexpr int COIN_GROUP_MAX_BOUND = 5000;
inline constexpr const char* COIN_GROUP_MAX_NAME = ">5000";
/// Begins the saved key of an event that is sent once.
inline constexpr const char* SAVED_EVENT_PREFIX = "Tracked ";

struct Group {
    int start;
    int step;
};

/// From each start on, groups are one step wide. Highest first.
using Grouping = std::array<Group, 4>;

/// In seconds.
inline constexpr Grouping PlaytimeGroupingMap{{{3600, 1800}, {1200, 300}, {300, 60}, {0, 30}}};
inline constexpr Grouping coinGroupingMap{{{2000, 250}, {500, 100}, {100, 50}, {0, 10}}};

/// The start of the group that the total play time is in, as "hh:mm:ss".
std::string GetPlaytimeGroup();
/// Until the next group begins, plus one second so that it surely has.
engine::Seconds GetDurationTillNextTimeTrack();
std::string GetCoinGroup();
double GetFixedTotalPlaytime();
std::string GetSceneTrackingLabel(Scene scene);
std::string SavedEventKey(std::string_view event, std::string_view category, std::string_view action);

} // namespace lumbrook::TrackingHelper
