/*
 * Draws a bar as an icon with a gleam that sweeps across it and a colour that flashes over it.
 * PlayScaleToAnimation scales the icon and starts both light effects through PlayHighlight. The
 * effects run on separate tween targets: the icon's node for scale, the icon for colour and the
 * highlight's node for the sweep, so each can be stopped alone.
 */
#include "game/foundation/ui/battery/battery_bar.hpp"

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui.hpp"

#include <cassert>

namespace lumbrook {
namespace {

using namespace engine;

constexpr float HIGHLIGHT_REACH = 26;
constexpr Color FLASH_COLOR = Color::Hex(0xfffde6);
constexpr float FLASH_STRENGTH = 0.8f;

ui::RectTransform& AddHighlightPoint(ui::Image& icon, std::string_view name, float y) {
    return ui::AddRect(icon, {.name = name, .anchor = ui::FullWidth, .position = {0, y}});
}

} // namespace

// The icon is the parent of the highlight and of both points, so it must stay declared ahead of
// them. The two overlay colours differ in alpha alone, 0 and 0.8, which makes the flash a pure
// fade.
BatteryBar::BatteryBar(Sprite icon)
    : _icon(ui::AddImage(GetNode(),
                         {.name = "Icon", .sprite = std::move(icon), .anchor = ui::Fill, .blocksTouches = false})),
      _highlight(ui::AddImage(
          _icon, {.name = "Highlight", .sprite = "ui/battery_gleam", .anchor = ui::FullWidth, .blocksTouches = false})),
      _initialHighlightPoint(AddHighlightPoint(_icon, "HighlightStart", -HIGHLIGHT_REACH)),
      _highlightTarget(AddHighlightPoint(_icon, "HighlightTarget", HIGHLIGHT_REACH)),
      _animatedColors{FLASH_COLOR.WithAlpha(0), FLASH_COLOR.WithAlpha(FLASH_STRENGTH)} {
    assert(_animatedColors.size() >= 2);
    _highlight.GetNode().SetActive(false);
    _icon.SetOverlayColor(_animatedColors[0]);
}

void BatteryBar::SetIcon(Sprite icon) {
    _icon.SetSprite(std::move(icon));
}

// Without `resetScale` the icon grows or shrinks from its present scale. With it, the icon stays
// at 0 until the delay has passed.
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
    _highlight.GetRect().SetAnchoredPosition(_initialHighlightPoint.AnchoredPosition());
    tween::MoveAnchored(_highlight.GetRect(), _highlightTarget.AnchoredPosition(), BATTERY_BAR_ANIMATION_TIME)
        .OnComplete([&sweep] { sweep.SetActive(false); });

    tween::Kill(_icon);
    // The tween starts from the colour it reads and returns there, so an interrupted flash would
    // otherwise leave its tint behind. Two halves of 0.225 s last as long as the sweep.
    _icon.SetOverlayColor(_animatedColors[0]);
    tween::Value(
        _icon, [this] { return _icon.OverlayColor(); }, [this](Color color) { _icon.SetOverlayColor(color); },
        _animatedColors[1], BATTERY_BAR_ANIMATION_TIME / 2)
        .SetLoops(2, LoopType::Yoyo);
}

// The scale stays where it stopped, and the sweep is left to PlayHighlight, which restarts it.
void BatteryBar::CancelTweenAnimation() {
    tween::Kill(_icon);
    tween::Kill(_icon.GetNode());
    _icon.SetOverlayColor(_animatedColors[0]);
}

} // namespace lumbrook
