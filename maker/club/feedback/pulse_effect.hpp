#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace quillora::subscription {

struct PulseShape {
    engine::Vec3 maxScaleOffset{0.05F, 0.05F, 0};
    engine::Vec3 minScaleOffset{0.05F, 0.05F, 0};
    engine::Seconds scaleUpTimer = 0.1F;
    engine::Seconds scaleDownTimer = 0.1F;
};

/// Swells and shrinks its node for as long as it is told to.
class LoopingPulseEffect final : public engine::Component {
public:
    void Setup(const PulseShape& shape, engine::Vec3 initialScale);
    void DoLoopingPulseEffect();
    /// Eases back to the initial scale.
    void Stop();
    void Cancel() { _animation.Kill(); }
    bool Active() const { return _animation.IsActive(); }

    void OnActivate() override { GetNode().SetLocalScale(_initialScale); }
    void OnDeactivate() override;

private:
    PulseShape _shape{.scaleUpTimer = 0.3F, .scaleDownTimer = 0.2F};
    engine::Vec3 _initialScale{1};
    engine::Tween _animation;
};

/// Swells and shrinks its node once.
class PulseEffect final : public engine::Component {
public:
    explicit PulseEffect(const PulseShape& shape = {}, engine::Seconds resetScaleTimer = 0.1F)
        : _shape(shape), _resetScaleTimer(resetScaleTimer) {}

    /// Ignored while a pulse runs. It ends a looping pulse on the same node.
    void DoPulseEffect();
    bool Active() const { return _animation.IsActive(); }

    void OnActivate() override { GetNode().SetLocalScale(_initialScale); }
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    PulseShape _shape;
    engine::Seconds _resetScaleTimer;
    engine::Vec3 _initialScale = GetNode().LocalScale();
    engine::Tween _animation;
};

} // namespace quillora::subscription
