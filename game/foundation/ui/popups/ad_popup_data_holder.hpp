#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"
#include "game/foundation/ui/ui_element.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

/// What each ad popup gives, and what it costs where ads are off.
struct AdPopupDataHolder : AbTestDataObject {
    static constexpr std::string_view TYPE_NAME = "AdPopupDataHolder";

    struct PopupData {
        /// A label for whoever reads the file.
        std::string name;
        UIElement popup{};
        /// Units of energy, materials or coins, or seconds to skip.
        int rewardAmount = 0;
        int price = 0;
        bool isFallbackEnabled = false;

        ENGINE_RECORD(name, popup, rewardAmount, price, isFallbackEnabled)
    };

    /// The price of a popup's reward in coins, and whether it may be bought so.
    struct Fallback {
        int price = 0;
        bool isFallbackEnabled = false;
    };

    /// Built from the rows when first asked for, and kept.
    const engine::OrderedMap<UIElement, int>& RewardData() const {
        if (!_rewardData) {
            _rewardData = Collect<int>([](const PopupData& row) { return row.rewardAmount; });
        }
        return *_rewardData;
    }
    const engine::OrderedMap<UIElement, Fallback>& FallbackData() const {
        if (!_fallbackData) {
            _fallbackData = Collect<Fallback>([](const PopupData& row) {
                return Fallback{row.price, row.isFallbackEnabled};
            });
        }
        return *_fallbackData;
    }

    /// One row per popup.
    std::vector<PopupData> popupData;

    ENGINE_RECORD(popupData)

private:
    /// A popup's second row is a fault in the file: it is logged and the first row is kept, so that the other popups
    /// still give what they should.
    template <class V, class F>
    engine::OrderedMap<UIElement, V> Collect(F valueOf) const {
        engine::OrderedMap<UIElement, V> values;
        for (const PopupData& row : popupData) {
            if (values.contains(row.popup)) {
                LogRepeatedPopup(row.popup);
            } else {
                values[row.popup] = valueOf(row);
            }
        }
        return values;
    }
    static void LogRepeatedPopup(UIElement popup);

    mutable std::optional<engine::OrderedMap<UIElement, int>> _rewardData;
    mutable std::optional<engine::OrderedMap<UIElement, Fallback>> _fallbackData;
};

} // namespace lumbrook
