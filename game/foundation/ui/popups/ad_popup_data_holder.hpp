#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"
#include "game/foundation/ui/ui_element.hpp"

#include <optional>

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

    /// The price of a popup's reward in coins, and whether it may be bought so.
    struct Fallback {
        int price = 0;
        bool isFallbackEnabled = false;
    };

    /// Built from the popups' data when first asked for, and kept.
    const engine::OrderedMap<UIElement, int>& RewardData() const {
        if (!_rewardData) {
            _rewardData.emplace();
            for (const auto& [popup, data] : popupData) {
                (*_rewardData)[popup] = data.rewardAmount;
            }
        }
        return *_rewardData;
    }
    const engine::OrderedMap<UIElement, Fallback>& FallbackData() const {
        if (!_fallbackData) {
            _fallbackData.emplace();
            for (const auto& [popup, data] : popupData) {
                (*_fallbackData)[popup] = {data.price, data.isFallbackEnabled};
            }
        }
        return *_fallbackData;
    }

    /// One entry per popup.
    engine::OrderedMap<UIElement, PopupData> popupData;

    ENGINE_RECORD(popupData)

private:
    mutable std::optional<engine::OrderedMap<UIElement, int>> _rewardData;
    mutable std::optional<engine::OrderedMap<UIElement, Fallback>> _fallbackData;
};

} // namespace lumbrook
