#pragma once

#include "game/foundation/ui/popups/currency_ad_popup_base.hpp"

namespace lumbrook::hub {

/// Offers coins. They cannot be bought with coins, so it opens only while there is an ad to show.
class CoinsAdPopup final : public CurrencyAdPopupBase {
public:
    using CurrencyAdPopupBase::CurrencyAdPopupBase;

    bool IsAvailableToOpen() const override { return IsAdAvailable(); }

private:
    quillora::AdLocationKeyword LocationKeyword() const override {
        return quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    }
    RewardedAdPlacement Placement() const override { return RewardedAdPlacement::GetCoins; }
};

/// Offers materials, which the claw then delivers.
class MaterialAdPopup final : public CurrencyAdPopupBase {
public:
    using CurrencyAdPopupBase::CurrencyAdPopupBase;

private:
    quillora::AdLocationKeyword LocationKeyword() const override {
        return quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    }
    RewardedAdPlacement Placement() const override { return RewardedAdPlacement::GetMaterials; }
};

} // namespace lumbrook::hub
