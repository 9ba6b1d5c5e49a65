/*
 * Shows a figure beside the claw for a moment, then shrinks it away. TryShow starts a delayed
 * tween that decides, once the delay is over, whether the figure appears at all; its completion
 * leads on to Disappear. UpdatePosition is meant to be called as the claw moves, and _isAnimating
 * tells it when a tween owns the scale.
 */
#include "game/claw/hud/pop_up_pomble.hpp"

#include "engine/core/screen.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/claw/items/item_base.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr const char* IDLE_ANIMATION = "Idle";
constexpr const char* DANCE_ANIMATION = "Dance1";

/// It stands to the right of the claw only near the screen's left side.
bool IsNearLeftSide(float clawPositionX) {
    // On a screen 1080 wide the limit is 180.
    return clawPositionX <= Screen::Size().x / 6;
}

Vec3 ScaleBeside(float clawPositionX) {
    return IsNearLeftSide(clawPositionX) ? Vec3(1) : UIManager::FLIPPED_X_SCALE;
}

} // namespace

PopUpPomble::PopUpPomble(SkeletonRenderer& figure) : _figure(figure) {
    GetNode().SetActive(false);
}

void PopUpPomble::SetSkin(std::string_view skin) {
    _figure.SetSkin(skin);
}

void PopUpPomble::TryShow(const IClawProperties& claw, float clawPositionX, std::function<void()> onShown) {
    Node& node = GetNode();
    // Stops a show or hide still under way, which would otherwise go on changing the same node.
    tween::Kill(node);
    node.SetActive(true);
    // Active but at zero size, the figure can't be seen during the delay, yet UpdatePosition
    // already moves it.
    node.SetLocalScale(0);
    _isAnimating = true;
    tween::Scale(node, ScaleBeside(clawPositionX), UIManager::POMBLE_APPEAR_TIME)
        .SetEase(Ease::OutBack)
        .SetDelay(UIManager::POMBLE_APPEAR_DELAY)
        .OnStart([this, &node, &claw, onShown = std::move(onShown)] {
            // Called whether or not the figure then appears, so it must not be empty: calling an
            // empty std::function throws. The claw is held by reference and has to outlive the
            // delay.
            onShown();
            if (std::ranges::any_of(claw.CollectedItems(), IsItemUnique, &ItemBase::Size)) {
                _figure.Tracks().Play(0, IDLE_ANIMATION, true);
            } else {
                node.SetActive(false);
                // Ends the tween before its completion can start Disappear.
                tween::Kill(node);
            }
        })
        .OnComplete([this] { Disappear(); });
}

void PopUpPomble::Disappear() {
    _isAnimating = false;
    tween::Scale(GetNode(), 0, UIManager::POMBLE_DISAPPEAR_TIME)
        .SetEase(Ease::InBack)
        .SetDelay(UIManager::POMBLE_DISAPPEAR_DELAY)
        .OnStart([this] { _isAnimating = true; })
        .OnComplete([this] {
            _isAnimating = false;
            GetNode().SetActive(false);
        });
}

void PopUpPomble::UpdatePosition(float clawPositionX) {
    Node& node = GetNode();
    if (!node.IsActiveSelf()) {
        return;
    }
    const float offset =
        IsNearLeftSide(clawPositionX) ? UIManager::POMBLE_POSITION_OFFSET : -UIManager::POMBLE_POSITION_OFFSET;
    // The offset is in screen pixels, so it is added before the conversion. If there is no result,
    // the figure stays where it is.
    if (const auto place = ui::ScreenToLocal(*node.Parent(), {clawPositionX + offset, 0})) {
        node.SetLocalPosition({place->x, node.LocalPosition().y, 0});
    }
    if (!_isAnimating) {
        node.SetLocalScale(ScaleBeside(clawPositionX));
    }
}

void PopUpPomble::PlayHappyAnimation() {
    // A repeated call lets the dance go on instead of starting it over.
    if (GetNode().IsActiveSelf() && !_figure.Tracks().IsPlaying(0, DANCE_ANIMATION)) {
        _figure.Tracks().Play(0, DANCE_ANIMATION, true);
    }
}

} // namespace lumbrook::claw
