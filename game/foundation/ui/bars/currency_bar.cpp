/*
 * Writes an amount into a label and animates the bar around it, with a scale punch for a change or
 * red flashes for a shortage. Both animations share `_activeTween`, which blocks a new one until
 * the kill handler empties it. ShowWarning draws the red look at a given strength, and both
 * handlers call it with 0 to return to rest.
 */
#include "game/foundation/ui/bars/currency_bar.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr float PUNCH_SCALE = 1.15f;
constexpr Seconds PUNCH_TIME = 0.18f;
constexpr Seconds FLASH_TIME = 0.2f;
constexpr float FLASH_ICON_GROWTH = 0.1f;
/// How far "+999" may shrink to fit the label, against the label's own size.
constexpr float SMALLEST_FONT_SHARE = 0.5f;

} // namespace

// The label's colour at this moment becomes its resting colour; one set on it later is lost when
// an animation ends.
CurrencyBar::CurrencyBar(BarTypes type, ui::Text& amountDisplay, ui::Image& icon, ui::Image& bar)
    : _barType(type), _amountDisplay(amountDisplay), _icon(icon), _bar(bar), _barTextColor(amountDisplay.GetColor()) {}

void CurrencyBar::SetAmount(int amount) {
    const bool isCapped = amount > MAX_VALUE;
    // The capped text sizes itself to the label; the amounts below it keep the label's size.
    TextStyle style = _amountDisplay.Style();
    // 999 is written plainly, 1000 becomes "+999". At a font size of 40 the capped text may shrink
    // to 20, and the style is replaced only when this limit changes.
    if (const float smallest = isCapped ? style.fontSize * SMALLEST_FONT_SHARE : 0; style.minFontSize != smallest) {
        style.minFontSize = smallest;
        _amountDisplay.SetStyle(std::move(style));
    }
    _amountDisplay.SetText(isCapped ? fmt::format("+{}", MAX_VALUE) : std::to_string(amount));
}

void CurrencyBar::SetAmountWithAnimation(int amount) {
    // The number changes even if the punch below is refused.
    SetAmount(amount);
    if (_activeTween) {
        return;
    }
    _activeTween = tween::Scale(GetNode(), PUNCH_SCALE, PUNCH_TIME)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(2, LoopType::Yoyo)
                       .OnKill([this] {
                           _activeTween = {};
                           ShowWarning(0);
                           GetNode().SetLocalScale(1);
                       });
}

void CurrencyBar::PlayNotEnoughAnimation(std::function<void()> onComplete) {
    if (_activeTween) {
        return;
    }
    _activeTween = tween::Value(this, 0, 1, FLASH_TIME, [this](float strength) { ShowWarning(strength); })
                       .SetEase(Ease::InOutSine)
                       .SetLoops(4, LoopType::Yoyo)
                       .OnKill([this, onComplete = std::move(onComplete)] {
                           // Emptied before `onComplete` runs, so that the callback can start
                           // another animation on this bar.
                           _activeTween = {};
                           ShowWarning(0);
                           if (onComplete) {
                               onComplete();
                           }
                       });
}

// At strength 0.5 the colours are halfway to red and the icon stands at 1.05 times its size.
void CurrencyBar::ShowWarning(float strength) {
    _bar.SetColor(Lerp(colors::WHITE, colors::RED, strength));
    _amountDisplay.SetColor(Lerp(_barTextColor, colors::RED, strength));
    _icon.GetNode().SetLocalScale(1 + FLASH_ICON_GROWTH * strength);
}

} // namespace lumbrook
