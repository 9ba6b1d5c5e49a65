/*
 * Swings the currency picture for as long as the popup is open.
 */
#include "game/foundation/ui/popups/currency_ad_popup_base.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook {
namespace {

using namespace engine;

} // namespace

void CurrencyAdPopupBase::Open() {
    AdPopupBase::Open();
    // Starting at -10 degrees makes the yoyo swing evenly about upright, 4.5 seconds there and
    // back.
    _currencyImage.SetLocalEuler(-CURRENCY_IMAGE_ANIM_ROTATION);
    tween::LocalRotate(_currencyImage, CURRENCY_IMAGE_ANIM_ROTATION, CURRENCY_IMAGE_ANIM_TIME)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void CurrencyAdPopupBase::Close() {
    // The swing loops forever, so it has to be ended here.
    tween::Kill(_currencyImage);
    _currencyImage.SetLocalAngle(0);
    AdPopupBase::Close();
}

} // namespace lumbrook
