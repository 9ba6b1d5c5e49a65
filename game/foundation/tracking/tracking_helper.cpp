/*
 * Builds the labels and keys of analytics events. Play time and coins are sorted into groups whose
 * steps widen as the value grows, and from the upper bound on a fixed name takes their place. The
 * wait for the next milestone comes from the same play-time grouping as the label, so the two
 * change together.
 */
#include "game/foundation/tracking/tracking_helper.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <array>
#include <cmath>

namespace lumbrook::TrackingHelper {
namespace {

using quillora::SavedData;

// The first band whose start is not above the value wins, which is right only while the bands run
// from highest to lowest. For 700 seconds that is {300, 60}: 400 / 60 is cut to 6, so the group
// starts at 300 + 60 * 6 = 660. A negative value fits no band and gives no group.
std::optional<Group> GroupOf(double value, const Grouping& grouping) {
    for (const auto [start, step] : grouping) {
        if (value >= start) {
            return Group{start + step * static_cast<int>((value - start) / step), step};
        }
    }
    return std::nullopt;
}

} // namespace

std::string GetPlaytimeGroup() {
    if (SavedData::total_play_time >= PLAYTIME_GROUP_MAX_BOUND) {
        return PLAYTIME_GROUP_MAX_NAME;
    }
    const std::optional<Group> group = GroupOf(SavedData::total_play_time, PlaytimeGroupingMap);
    return group ? fmt::format("{:02}:{:02}:{:02}", group->start / 3600, group->start / 60 % 60, group->start % 60)
                 : "";
}

engine::Seconds GetDurationTillNextTimeTrack() {
    const std::optional<Group> group = GroupOf(SavedData::total_play_time, PlaytimeGroupingMap);
    // At 700 seconds the group runs from 660 to 720, so the wait is 660 + 60 - 700 + 1 = 21
    // seconds.
    return group ? static_cast<engine::Seconds>(group->start + group->step - SavedData::total_play_time + 1) : 0;
}

std::string GetCoinGroup() {
    const int coins = PlayerData().Coins();
    if (coins >= COIN_GROUP_MAX_BOUND) {
        return COIN_GROUP_MAX_NAME;
    }
    const std::optional<Group> group = GroupOf(coins, coinGroupingMap);
    return group ? std::to_string(group->start) : "";
}

double GetFixedTotalPlaytime() {
    return std::trunc(SavedData::total_play_time);
}

std::string GetSceneTrackingLabel(Scene scene) {
    if (scene == Scene::ClawMinigame) {
        return fmt::format("{} {}", scene, EnumConverter::SceneFromHub(PlayerData().CurrentArea()));
    }
    return engine::ToString(scene);
}

// The parts are joined without separators. The result is looked up in the saved data, so a changed
// prefix, name or order makes events that were already sent count as new.
std::string SavedEventKey(std::string_view event, std::string_view category, std::string_view action) {
    return fmt::format("{}{}{}{}", SAVED_EVENT_PREFIX, event, category, action);
}

} // namespace lumbrook::TrackingHelper
