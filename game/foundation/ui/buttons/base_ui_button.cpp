/*
 * Sits between the engine button and the game's listeners. A press sets _isPressing and squeezes
 * the node, a release springs it back, and an engine click is passed on only if CanClick agrees.
 * Squeeze, spring-back and pulse all scale the same node, so each kills the tween before it.
 */
#include "game/foundation/ui/buttons/base_ui_button.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook {
namespace {

using namespace engine;

} // namespace

BaseUIButton::BaseUIButton(bool callOnClickWhileHolding)
    : _button(GetNode().GetOrAdd<ui::Button>()), _callOnClickWhileHolding(callOnClickWhileHolding) {}

void BaseUIButton::OnCreate() {
    _initialScale = Transform().LocalScale();
}

void BaseUIButton::OnActivate() {
    _clickSubscription = _button.Clicked.Subscribe(this, &BaseUIButton::OnClick);
}

void BaseUIButton::OnDeactivate() {
    DropPressedLook();
    _holdRoutine.Stop();
    StopPulsateAnimation(true);
    _isPressing = false;
    _button.Clicked.Unsubscribe(_clickSubscription);
}

void BaseUIButton::OnPointerDown(const ui::PointerEvent&) {
    _isPressing = true;
    // Also ends a spring-back still under way, whose completion would clear _isPressing during the
    // new press.
    StopPulsateAnimation(true);
    tween::Scale(Transform(), _initialScale * TOUCH_ANIMATION_SCALE, TOUCH_ANIMATION_TIME).SetEase(Ease::OutBounce);
    PressedDown.Raise();
    if (_callOnClickWhileHolding) {
        _holdRoutine.Stop();
        _holdRoutine = StartRoutine(ClickAfterHolding());
    }
}

void BaseUIButton::OnPointerUp(const ui::PointerEvent&) {
    Release();
}

void BaseUIButton::Release() {
    _holdRoutine.Stop();
    tween::Kill(Transform());
    tween::Scale(Transform(), _initialScale, TOUCH_ANIMATION_TIME).SetEase(Ease::OutBounce).OnComplete([this] {
        // Cleared only after the spring-back, so a click that the engine reports after the finger
        // lifts still counts.
        _isPressing = false;
    });
    PressedUp.Raise();
}

void BaseUIButton::OnClick() {
    if (CanClick()) {
        Clicked.Raise();
        _isPressing = false;
    }
}

Routine BaseUIButton::ClickAfterHolding() {
    co_await WaitSeconds(_pressTimeToCallOnClick);
    // OnClick clears _isPressing when it goes through, so by the base rule lifting the finger
    // afterwards does not click again.
    OnClick();
    DropPressedLook();
    Release();
}

void BaseUIButton::DropPressedLook() {
    _button.OnDeactivate();
}

void BaseUIButton::PlayPulsateAnimation(Seconds delay, Seconds time, bool isLooping) {
    StopPulsateAnimation(true);
    tween::Scale(Transform(), _initialScale * PULSATE_SCALE, time)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .SetLoops(isLooping ? Tween::FOREVER : 2, LoopType::Yoyo);
}

void BaseUIButton::StopPulsateAnimation(bool resetToInitialScale) {
    tween::Kill(Transform());
    if (resetToInitialScale) {
        Transform().SetLocalScale(_initialScale);
    }
}

} // namespace lumbrook
