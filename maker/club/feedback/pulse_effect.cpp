/*
 * Plays scale pulses on a node, either repeating until stopped or once with a return to the
 * initial scale. Both kinds build on the same two-step sequence and keep its handle, which tells
 * whether a pulse runs and lets it be cancelled. Because both write the scale of one node, a
 * single pulse first cancels a looping one.
 */
#include "maker/club/feedback/pulse_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace quillora::subscription {
namespace {

namespace tween = engine::tween;
using engine::Ease;

/// A flat scale would make the node vanish from what is drawn and hit.
constexpr float SMALLEST_Z_SCALE = 0.01F;

// Both offsets are taken from the rest scale: 1 with offsets of 0.05 goes to 1.05, then to 0.95.
// It ends there, so returning to rest is left to the caller.
engine::Tween Swell(engine::Node& node, engine::Vec3 rest, const PulseShape& shape, Ease ease) {
    return tween::Sequence(node)
        .Append(tween::Scale(node, rest + shape.maxScaleOffset, shape.scaleUpTimer).SetEase(ease))
        .Append(tween::Scale(node, rest - shape.minScaleOffset, shape.scaleDownTimer).SetEase(ease));
}

} // namespace

void LoopingPulseEffect::Setup(engine::Vec3 maxScaleOffset, engine::Vec3 minScaleOffset, engine::Seconds scaleUpTimer,
                               engine::Seconds scaleDownTimer, engine::Vec3 initialScale) {
    this->maxScaleOffset = maxScaleOffset;
    this->minScaleOffset = minScaleOffset;
    this->scaleUpTimer = scaleUpTimer;
    this->scaleDownTimer = scaleDownTimer;
    this->initialScale = initialScale;
}

// Each round starts the next on completion, and the chain ends once the component is inactive or
// disabled.
void LoopingPulseEffect::DoLoopingPulseEffect() {
    if (IsActiveAndEnabled()) {
        Cancel();
        animationID = Swell(GetNode(), initialScale, {maxScaleOffset, minScaleOffset, scaleUpTimer, scaleDownTimer},
                            Ease::InOutSine)
                          .OnComplete([this] { DoLoopingPulseEffect(); });
    }
}

void LoopingPulseEffect::Stop() {
    Cancel();
    // Kept in the same handle, so Active stays true during the return and Cancel can cut it short.
    animationID = tween::Scale(GetNode(), initialScale, scaleUpTimer).SetEase(Ease::InOutSine);
}

void LoopingPulseEffect::OnDeactivate() {
    Cancel();
    GetNode().SetLocalScale(initialScale);
}

void PulseEffect::DoPulseEffect() {
    if (!IsActiveAndEnabled() || Active()) {
        return;
    }
    if (!loopingPulseEffect) {
        loopingPulseEffect = GetNode().Get<LoopingPulseEffect>();
    }
    if (loopingPulseEffect) {
        loopingPulseEffect->Cancel();
    }
    // With the default times this takes 0.3 seconds: up, down, then back to the initial scale.
    animationID =
        Swell(GetNode(), initialScale, {maxScaleOffset, minScaleOffset, scaleUpTimer, scaleDownTimer}, Ease::InOutQuad)
            .Append(tween::Scale(GetNode(), initialScale, resetScaleTimer).SetEase(Ease::InOutQuad));
}

void PulseEffect::OnDeactivate() {
    animationID.Kill();
    GetNode().SetLocalScale(initialScale);
}

void PulseEffect::OnUpdate() {
    engine::Vec3 scale = GetNode().LocalScale();
    if (scale.z <= 0) {
        scale.z = SMALLEST_Z_SCALE;
        GetNode().SetLocalScale(scale);
    }
}

} // namespace quillora::subscription
