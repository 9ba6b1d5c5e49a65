#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"
#include "game/foundation/ui/ui_element.hpp"

namespace lumbrook {

/// What each ad popup gives, and what it costs where ads are off.
struct AdPopupDataHolder : AbTestDataObject {
    static constexpr std::string_view TYPE_NAME = "AdPopupDataHolder";

    struct PopupData {
        /// Units of energy, materials or coins, or seconds to skip.
        int rewardAmount = 0;
        int price = 0;
        bool isFallbackEnabled = false;

        ENGINE_RECORD(rewardAmount, price, isFallbackEnabled)
    };

    engine::OrderedMap<UIElement, PopupData> popupData;

    ENGINE_RECORD(popupData)
};

} // namespace lumbrook
