#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace quillora::subscription {

/// How far a pulse swells and shrinks, and how fast.
struct PulseShape {
    engine::Vec3 maxScaleOffset{0.05F, 0.05F, 0};
    engine::Vec3 minScaleOffset{0.05F, 0.05F, 0};
    engine::Seconds scaleUpTimer = 0.1F;
    engine::Seconds scaleDownTimer = 0.1F;
};

/// Swells and shrinks its node for as long as it is told to.
class LoopingPulseEffect final : public engine::Component {
public:
    void Setup(engine::Vec3 maxScaleOffset, engine::Vec3 minScaleOffset, engine::Seconds scaleUpTimer,
               engine::Seconds scaleDownTimer, engine::Vec3 initialScale);
    void DoLoopingPulseEffect();
    /// Eases back to the initial scale.
    void Stop();
    void Cancel() { animationID.Kill(); }
    bool Active() const { return animationID.IsActive(); }

    void OnActivate() override { GetNode().SetLocalScale(initialScale); }
    void OnDeactivate() override;

private:
    engine::Vec3 maxScaleOffset{0.05F, 0.05F, 0};
    engine::Vec3 minScaleOffset{0.05F, 0.05F, 0};
    engine::Seconds scaleUpTimer = 0.3F;
    engine::Seconds scaleDownTimer = 0.2F;
    engine::Vec3 initialScale{1};
    engine::Tween animationID;
};

/// Swells and shrinks its node once.
class PulseEffect final : public engine::Component {
public:
    explicit PulseEffect(const PulseShape& shape = {}, engine::Seconds resetScaleTimer = 0.1F)
        : maxScaleOffset(shape.maxScaleOffset), minScaleOffset(shape.minScaleOffset), scaleUpTimer(shape.scaleUpTimer),
          scaleDownTimer(shape.scaleDownTimer), resetScaleTimer(resetScaleTimer) {}

    /// Ignored while a pulse runs. It ends a looping pulse on the same node.
    void DoPulseEffect();
    bool Active() const { return animationID.IsActive(); }

    void OnActivate() override { GetNode().SetLocalScale(initialScale); }
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    engine::Vec3 maxScaleOffset;
    engine::Vec3 minScaleOffset;
    engine::Seconds scaleUpTimer;
    engine::Seconds scaleDownTimer;
    engine::Seconds resetScaleTimer;
    engine::Vec3 initialScale = GetNode().LocalScale();
    engine::Tween animationID;
    /// The looping pulse on the same node, if there is one.
    engine::Ref<LoopingPulseEffect> loopingPulseEffect;
};

} // namespace quillora::subscription
