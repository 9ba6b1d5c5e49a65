/*
 * Plays each movement as one main sequence and runs the colour overlay on a separate tween.
 * Movement requests pass through PlayAnimation, which checks them against `_isEnabled` and
 * `_currentAnimation` before StartMainSequence replaces what is running. The keyframes are all
 * turned into tweens at that moment, not as each one's turn comes, so whatever they read must be
 * set beforehand.
 */
#include "game/foundation/animation/claw/claw_animator_base.hpp"

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds DEACTIVATION_DELAY = ClawAnimator::ACTIVATION_TIME / 4;

} // namespace

void ClawAnimator::ToggleAnimator(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) {
        _mainSequence.Kill();
    }
}

void ClawAnimator::PlayShowUpAnimation(ShownCallback onComplete) {
    // Has to come first, as PlayAnimation ignores requests while the animator is off.
    ToggleAnimator(true);
    PlayAnimation(ClawAnimationType::ShowUp, ACTIVATION_TIME, [onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete(true);
        }
    });
}

void ClawAnimator::PlayHideAnimation(ShownCallback onComplete) {
    PlayLastAnimation(ClawAnimationType::Hide, std::move(onComplete));
}

void ClawAnimator::PlayExhaustedAnimation(ShownCallback onComplete) {
    PlayLastAnimation(ClawAnimationType::Exhausted, std::move(onComplete));
}

void ClawAnimator::PlayLastAnimation(ClawAnimationType type, ShownCallback onComplete) {
    // Off first, so that a callback which brings the claw back is not undone.
    PlayAnimation(type, DEACTIVATION_DELAY, [this, onComplete = std::move(onComplete)] {
        // Sets only the flag: ToggleAnimator(false) would also kill the sequence that is just
        // completing.
        _isEnabled = false;
        if (onComplete) {
            onComplete(false);
        }
    });
}

void ClawAnimator::PlayIdleAnimation() {
    PlayAnimation(ClawAnimationType::Idle, 0, [this] {
        if (_isEnabled && HasKeyframes(ClawAnimationType::Idle)) {
            // The first run brings the claw into the idle movement, and this second one swings to
            // and fro. It bypasses PlayAnimation, which would ignore Idle as the current type.
            StartMainSequence(ClawAnimationType::Idle);
            _mainSequence.SetLoops(Tween::FOREVER, LoopType::Yoyo);
        }
    });
}

void ClawAnimator::PlayMoveAnimation(Directions direction) {
    PlayAnimation(direction == Directions::Left ? ClawAnimationType::MoveLeft : ClawAnimationType::MoveRight);
}

void ClawAnimator::PlayStopAnimation() {
    // Anything but MoveLeft counts as coming from the right, even Idle.
    const bool wasMovingLeft = _currentAnimation == ClawAnimationType::MoveLeft;
    PlayAnimation(wasMovingLeft ? ClawAnimationType::StopFromLeft : ClawAnimationType::StopFromRight, 0,
                  [this] { PlayIdleAnimation(); });
}

void ClawAnimator::PlayGrabAnimation(Node* target, Callback onComplete) {
    // Set before the call, since TakeGrabHeight may read it while the keyframes are being built.
    _target = target;
    PlayAnimation(ClawAnimationType::Grab, 0, std::move(onComplete));
}

void ClawAnimator::PlayReleaseAnimation(Callback onComplete) {
    PlayAnimation(ClawAnimationType::Release, 0, std::move(onComplete));
}

void ClawAnimator::PlayAnimation(ClawAnimationType type, Seconds delay, Callback onComplete) {
    // Returns before anything is killed, so an ignored request leaves the running movement alone.
    if (!_isEnabled || type == _currentAnimation) {
        return;
    }
    if (!HasKeyframes(type)) {
        Log::Warning("[{}] {} animation was not found in KeyframesData!", GetNode().Name(), type);
        return;
    }
    StartMainSequence(type);
    _mainSequence.SetDelay(delay).OnComplete(std::move(onComplete));
    _currentAnimation = type;
}

void ClawAnimator::StartMainSequence(ClawAnimationType type) {
    _mainSequence.Kill();
    _mainSequence = tween::Sequence(this);
    AppendKeyframes(type, _mainSequence);
}

Tween ClawAnimator::ResetSequence() {
    if (_subSequence) {
        _subSequence.Kill();
    }
    _subSequence = tween::Sequence(this);
    return _subSequence;
}

Tween ClawAnimator::PlayFlashColorAnimation() {
    // One loop to the flash colour and one back, 0.5 seconds in all.
    return AnimateColorOverlayEffect(_parts.flashColor, COLOR_OVERLAY_FLASH_TIME).SetLoops(2, LoopType::Yoyo);
}

Tween ClawAnimator::AnimateColorOverlayEffect(Color color, Seconds time) {
    _colorTween.Kill();
    _colorTween = tween::Value(this, 0, 1, time,
                               [this, color](float t) { OnColorOverlayUpdate(Lerp(_parts.clearColor, color, t)); });
    return _colorTween;
}

float ClawAnimator::TakeGrabHeight(float offsetFromTarget, float lowest) {
    // With a target at y = -1, an offset of 1.25 and a lowest of -2.5, the first call gives 0.25.
    // The target is then dropped, so the next calls give -0.25 and -0.75, and so on down to -2.5.
    const float height = std::max(_target ? _target->Position().y + offsetFromTarget : _heightOverride, lowest);
    _heightOverride = height - GRAB_ANIMATION_DEPTH;
    _target = nullptr;
    return height;
}

void ClawAnimator::OnColorOverlayUpdate(Color color) {
    for (Renderer* renderer : _parts.renderers) {
        renderer->SetOverlayColor(color);
    }
}

} // namespace lumbrook
