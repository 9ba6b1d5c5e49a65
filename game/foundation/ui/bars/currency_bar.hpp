#pragma once

#include "engine/core/color.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace lumbrook {

ENGINE_ENUM(BarTypes, Coins, Materials);

/// A counter of coins or materials. It runs one animation at a time and ignores requests for another meanwhile.
class CurrencyBar final : public engine::ui::WithRect<> {
public:
    static constexpr int MAX_VALUE = 999;

    CurrencyBar(BarTypes type, engine::ui::Text& amountDisplay, engine::ui::Image& icon, engine::ui::Image& bar);

    BarTypes Type() const { return _barType; }
    engine::ui::Image& Icon() const { return _icon; }

    /// Above the maximum it shows "+999".
    void SetAmount(int amount);
    void SetAmountWithAnimation(int amount);
    /// Flashes red twice. When the request is ignored, `onComplete` does not run.
    void PlayNotEnoughAnimation(std::function<void()> onComplete = {});

private:
    void ShowWarning(float strength);

    BarTypes _barType;
    engine::ui::Text& _amountDisplay;
    engine::ui::Image& _icon;
    engine::ui::Image& _bar;
    engine::Color _barTextColor;
    engine::Tween _activeTween;
};

} // namespace lumbrook
