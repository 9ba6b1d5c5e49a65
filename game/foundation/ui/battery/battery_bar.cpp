#include "game/foundation/ui/battery/battery_bar.hpp"

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr float HIGHLIGHT_REACH = 26;
constexpr Color FLASH_COLOR = Color::Hex(0xfffde6);
constexpr float FLASH_STRENGTH = 0.8f;

} // namespace

BatteryBar::BatteryBar(Sprite icon)
    : _icon(ui::AddImage(GetNode(),
                         {.name = "Icon", .sprite = std::move(icon), .anchor = ui::Fill, .blocksTouches = false})),
      _highlight(ui::AddImage(
          _icon,
          {.name = "Highlight", .sprite = "ui/battery_gleam", .anchor = ui::FullWidth, .blocksTouches = false})) {
    _highlight.GetNode().SetActive(false);
}

void BatteryBar::SetIcon(Sprite icon) {
    _icon.SetSprite(std::move(icon));
}

void BatteryBar::PlayScaleToAnimation(float scaleTo, Ease ease, Seconds delay, bool resetScale) {
    if (resetScale) {
        _icon.GetNode().SetLocalScale(0);
    }
    tween::Scale(_icon.GetNode(), scaleTo, BATTERY_BAR_ANIMATION_TIME).SetEase(ease).SetDelay(delay);
    PlayHighlight();
}

void BatteryBar::PlayHighlight() {
    Node& sweep = _highlight.GetNode();
    tween::Kill(sweep);
    sweep.SetActive(true);
    _highlight.GetRect().SetAnchoredY(-HIGHLIGHT_REACH);
    tween::MoveAnchoredY(_highlight.GetRect(), HIGHLIGHT_REACH, BATTERY_BAR_ANIMATION_TIME).OnComplete([&sweep] {
        sweep.SetActive(false);
    });

    tween::Kill(_icon);
    tween::Value(_icon, 0, FLASH_STRENGTH, BATTERY_BAR_ANIMATION_TIME / 2, [this](float amount) {
        _icon.SetSolidFill(FLASH_COLOR, amount);
    }).SetLoops(2, LoopType::Yoyo);
}

void BatteryBar::CancelTweenAnimation() {
    tween::Kill(_icon);
    tween::Kill(_icon.GetNode());
    _icon.SetSolidFill(FLASH_COLOR, 0);
}

} // namespace lumbrook
