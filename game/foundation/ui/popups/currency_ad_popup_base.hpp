#pragma once

#include "game/foundation/ui/popups/ad_popup_base.hpp"

namespace lumbrook {

/// An ad popup for an amount of some currency, whose picture swings while it is open.
class CurrencyAdPopupBase : public AdPopupBase {
public:
    static constexpr engine::Seconds CURRENCY_IMAGE_ANIM_TIME = 2.25f;
    static constexpr engine::Vec3 CURRENCY_IMAGE_ANIM_ROTATION{0, 0, 10};
    CurrencyAdPopupBase(const Definition& definition, engine::Node& currencyImage)
        : AdPopupBase(definition), _currencyImage(currencyImage) {}

    void Open() override;
    void Close() override;

private:
    engine::Node& _currencyImage;
};

} // namespace lumbrook
