#pragma once

#include "game/foundation/ui/popups/currency_ad_popup_base.hpp"

namespace lumbrook {

/// Offers energy, in the hub and in the claw game.
class EnergyAdPopup final : public CurrencyAdPopupBase {
public:
    using CurrencyAdPopupBase::CurrencyAdPopupBase;

private:
    quillora::AdLocationKeyword LocationKeyword() const override {
        return quillora::AdLocation::KEYWORD_WATCH_AD_BUTTON;
    }
    RewardedAdPlacement Placement() const override { return RewardedAdPlacement::GetEnergy; }
};

} // namespace lumbrook
