/*
 * Shows, hides and redraws a toy's dial, with fill, arrow, sparkles and height all driven by one
 * progress value. Init records the resting pose and has to run first, because Apply places
 * everything relative to it. UpdateVisuals eases from the last progress to the new one through
 * Apply, while the pulse and the flash run beside it as tweens of their own.
 */
#include "game/hub/toys/base/energy_meter.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float PULSATE_SCALE_PER_PROGRESS = 0.12F;
constexpr float ARROW_ARC_HEIGHT = 0.15F;
constexpr Vec3 RISE_WHEN_FULL{0, 0.15F, 0.15F};

} // namespace

void EnergyMeter::Init() {
    _initialPosition = GetNode().Position();
    _initialArrowPosition = _parts.arrow.LocalPosition();
    endArrowPosition = _initialArrowPosition * Vec3(-1, 1, 1);
    _initialParticlesLifetime = _parts.energyParticles.Main().lifetime.max;
    Apply(0);
}

void EnergyMeter::Toggle(bool on) {
    Node& node = GetNode();
    // A hide still under way would otherwise switch the node off when it completes, even though
    // the dial is being shown again.
    tween::Kill(node);
    if (_isShown == on) {
        return;
    }
    _isShown = on;
    if (on) {
        node.SetLocalScale(0);
        tween::Scale(node, 1, ANIM_APPEAR_DURATION).SetDelay(SHOW_DELAY).SetEase(Ease::OutBack).OnStart([&node] {
            node.SetActive(true);
        });
    } else {
        tween::Scale(node, 0, ANIM_HIDE_DURATION).SetEase(Ease::InBack).OnComplete([&node] { node.SetActive(false); });
    }
}

void EnergyMeter::UpdateVisuals(float progress) {
    // Skipped while the node is already tweening, so a tap cannot cut short the appearing or the
    // hiding. The peak is 1.2 + 0.12 * progress, so 1.26 at half and 1.32 at full.
    if (!tween::IsTweening(GetNode())) {
        GetNode().SetLocalScale(1);
        tween::Scale(GetNode(), ANIM_PULSATE_SCALE + PULSATE_SCALE_PER_PROGRESS * progress, ANIM_PULSATE_DURATION)
            .SetEase(Ease::InOutSine)
            .SetLoops(2, LoopType::Yoyo);
    }
    _progressTween.Kill();
    // Starts from the previous call's target, so `_progress` may change only after this tween is
    // set up.
    _progressTween = tween::Value(this, _progress, progress, PROGRESS_TWEEN_DURATION, [this](float value) {
                         Apply(value);
                     }).SetEase(Ease::OutBack);
    tween::Kill(_parts.hightlight);
    _parts.hightlight.SetColor(highlightDefaultColor);
    tween::Tint(_parts.hightlight, highlightAnimatedColor, ANIM_HIGHLIGHT_DURATION).SetLoops(2, LoopType::Yoyo);
    _progress = progress;
}

// The OutBack ease carries `value` past its target, so fill and alpha are clamped while arrow and
// height may overshoot. At 0.5 the fill covers a quarter of the circle, the arrow stands at angle
// 0 midway along its arc, and the dial has risen by 0.075.
void EnergyMeter::Apply(float value) {
    _parts.fill.SetFillAmount(Clamp01(value) / 2);
    const float lifetime = _initialParticlesLifetime - value;
    _parts.energyParticles.Main().lifetime = {lifetime, lifetime};
    _parts.energyParticles.SetStartColor(colors::WHITE.WithAlpha(Clamp01(value)));
    _parts.arrow.SetLocalPosition(
        MathHelper::Parabola(_initialArrowPosition, endArrowPosition, ARROW_ARC_HEIGHT, value));
    _parts.arrow.SetEuler({CAMERA_ROTATION_X, 0, LerpUnclamped(90.0F, -90.0F, value)});
    GetNode().SetPosition(_initialPosition + RISE_WHEN_FULL * value);
}

} // namespace lumbrook::hub
