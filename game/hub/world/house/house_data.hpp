#pragma once

#include "engine/storage/record.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"

#include <optional>
#include <vector>

namespace lumbrook::hub {

/// How one capsule spot starts out.
struct SpotData {
    /// In materials.
    int price = 0;
    bool isLocked = true;

    int Price() const { return price; }
    bool IsLocked() const { return isLocked; }

    ENGINE_RECORD(price, isLocked)
};

/// The prices and first locks of an area's capsule spots, indexed like the row.
struct SpotsData {
    std::vector<SpotData> spots;

    /// None beyond the list.
    std::optional<SpotData> TryGetSpotData(int index) const {
        return index >= 0 && index < std::ssize(spots) ? std::optional(spots[static_cast<std::size_t>(index)])
                                                       : std::nullopt;
    }
};

struct HatchTimesData : AbTestDataObject {
    static constexpr std::string_view TYPE_NAME = "HatchTimesData";

    bool canShowSkipTimerAd = false;
    /// The seconds that each further purchase of a kind in one run adds to its wait.
    int timeIncreaseWithEachPurchase = 0;

    bool CanShowSkipTimerAd() const { return canShowSkipTimerAd; }
    int TimeIncreaseWithEachPurchase() const { return timeIncreaseWithEachPurchase; }

    ENGINE_RECORD(canShowSkipTimerAd, timeIncreaseWithEachPurchase)
};

} // namespace lumbrook::hub
