#include "maker/club/feedback/pulse_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace quillora::subscription {
namespace {

namespace tween = engine::tween;
using engine::Ease;

/// A flat scale would make the node vanish from what is drawn and hit.
constexpr float SMALLEST_Z_SCALE = 0.01F;

engine::Tween Swell(engine::Node& node, engine::Vec3 rest, const PulseShape& shape, Ease ease) {
    return tween::Sequence(node)
        .Append(tween::Scale(node, rest + shape.maxScaleOffset, shape.scaleUpTimer).SetEase(ease))
        .Append(tween::Scale(node, rest - shape.minScaleOffset, shape.scaleDownTimer).SetEase(ease));
}

} // namespace

void LoopingPulseEffect::Setup(const PulseShape& shape, engine::Vec3 initialScale) {
    _shape = shape;
    _initialScale = initialScale;
}

void LoopingPulseEffect::DoLoopingPulseEffect() {
    if (IsActiveAndEnabled()) {
        Cancel();
        _animation =
            Swell(GetNode(), _initialScale, _shape, Ease::InOutSine).OnComplete([this] { DoLoopingPulseEffect(); });
    }
}

void LoopingPulseEffect::Stop() {
    Cancel();
    _animation = tween::Scale(GetNode(), _initialScale, _shape.scaleUpTimer).SetEase(Ease::InOutSine);
}

void LoopingPulseEffect::OnDeactivate() {
    Cancel();
    GetNode().SetLocalScale(_initialScale);
}

void PulseEffect::DoPulseEffect() {
    if (!IsActiveAndEnabled() || Active()) {
        return;
    }
    if (auto* looping = GetNode().Get<LoopingPulseEffect>()) {
        looping->Cancel();
    }
    _animation = Swell(GetNode(), _initialScale, _shape, Ease::InOutQuad)
                     .Append(tween::Scale(GetNode(), _initialScale, _resetScaleTimer).SetEase(Ease::InOutQuad));
}

void PulseEffect::OnDeactivate() {
    _animation.Kill();
    GetNode().SetLocalScale(_initialScale);
}

void PulseEffect::OnUpdate() {
    engine::Vec3 scale = GetNode().LocalScale();
    if (scale.z <= 0) {
        scale.z = SMALLEST_Z_SCALE;
        GetNode().SetLocalScale(scale);
    }
}

} // namespace quillora::subscription
