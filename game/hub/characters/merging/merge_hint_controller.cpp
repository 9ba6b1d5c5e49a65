/*
 * Drives the looks of a merge hint in three states: hidden, waiting with a gently beating heart,
 * and overlapped with a bigger heart, a lit glow and livelier stars. Init stores the resting
 * looks, and the other methods work from those stored values, so repeated switching does not add
 * up. Tweens on the heart and on the hint's own node are killed before new ones take over their
 * scale.
 */
#include "game/hub/characters/merging/merge_hint_controller.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float WAITING_GLOW_ALPHA = 0.5F;
constexpr float WAITING_HEART_SCALE = 1.2F;
constexpr float OVERLAPPED_HEART_SCALE = 1.5F;
constexpr Seconds PULSE_TIME = 0.5F;
constexpr Seconds HEART_LIFT_TIME = 0.35F;

} // namespace

MergeHintController::MergeHintController(Definition definition) : _parts(std::move(definition)) {
    GetNode().SetActive(false);
}

// Must run before the hint is first switched on; until then the stored scales are 1, the heart's
// height is 0 and the default sprite is unset.
void MergeHintController::Init(Seconds hintScaleAnimDuration) {
    const ParticleLayer& stars = _parts.starParticles.Main();
    _originalHeartY = _parts.heartHint.LocalPosition().y;
    _defaultState = _parts.hintFill.GetSprite();
    _originalScale = GetNode().LocalScale();
    _originalEmission = stars.rate;
    _originalSpeed = stars.speed;
    _originalMaxParticles = stars.maxParticles;
    _originalHeartScale = _parts.heartHint.LocalScale();
    SetHintScaleAnimDuration(hintScaleAnimDuration);
    _activeSpeed = _originalSpeed * _originalEmission;
}

void MergeHintController::Toggle(bool isOn) {
    if (isOn) {
        // Shown again before it was hidden, it would otherwise beat twice over.
        RestoreScales();
        GetNode().SetActive(true);
        SetGlowAlpha(WAITING_GLOW_ALPHA);
        // Beats without end between the resting scale and 1.2 times that, half a second each way.
        tween::Scale(_parts.heartHint, _originalHeartScale * WAITING_HEART_SCALE, PULSE_TIME)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
        return;
    }
    // Hiding resets the heart and the scales, but not the sprite, the glow object or the stars;
    // ClearMergeStateEffects covers those.
    SetHeartY(_originalHeartY);
    RestoreScales();
    GetNode().SetActive(false);
}

void MergeHintController::ToggleActiveMergeState(bool isOn) {
    _parts.hintFill.SetSprite(isOn ? _parts.possibleMergeFillSprite : _defaultState);
    _parts.heartGlow.SetActive(isOn);
    SetGlowAlpha(isOn ? 1 : WAITING_GLOW_ALPHA);

    // With a peak of 1 the node grows to its own resting scale and then beats between two equal
    // sizes, so it stands still.
    Beat(GetNode(), _originalScale, isOn ? _parts.activeMergeStateHintScale : 1);

    ParticleLayer& stars = _parts.starParticles.Main();
    stars.speed = isOn ? _activeSpeed : _originalSpeed;
    // Worked out from the stored value: 20 becomes 40 when on and 20 again when off, however often
    // this is called.
    stars.maxParticles = _originalMaxParticles * (isOn ? 2 : 1);
    stars.rate = isOn ? _parts.activeParticlesEmissionMultiplier : _originalEmission;

    // The lift and the beat below share this node. Old tweens are cleared once here, and Beat is
    // told not to kill first, as that would stop the lift.
    tween::Kill(_parts.heartHint);
    tween::LocalMoveY(_parts.heartHint, _originalHeartY + (isOn ? _parts.heartActiveOffsetY : 0), HEART_LIFT_TIME);
    Beat(_parts.heartHint, _originalHeartScale, isOn ? OVERLAPPED_HEART_SCALE : WAITING_HEART_SCALE, Ease::OutQuad,
         false);
}

void MergeHintController::ClearMergeStateEffects() {
    // Active for the reset and hidden at the end, whatever it was before.
    GetNode().SetActive(true);
    _parts.hintFill.SetSprite(_defaultState);
    _parts.heartGlow.SetActive(false);
    SetGlowAlpha(WAITING_GLOW_ALPHA);
    ParticleLayer& stars = _parts.starParticles.Main();
    stars.speed = _originalSpeed;
    stars.maxParticles = _originalMaxParticles;
    stars.rate = _originalEmission;
    SetHeartY(_originalHeartY);
    RestoreScales();
    ToggleActiveMergeState(false);
    GetNode().SetActive(false);
}

void MergeHintController::SetGlowAlpha(float alpha) {
    Color color = _parts.glowParticles.StartColor();
    color.a = alpha;
    _parts.glowParticles.SetStartColor(color);
}

void MergeHintController::SetHeartY(float y) {
    Vec3 position = _parts.heartHint.LocalPosition();
    position.y = y;
    _parts.heartHint.SetLocalPosition(position);
}

void MergeHintController::RestoreScales() {
    tween::Kill(_parts.heartHint);
    tween::Kill(GetNode());
    _parts.heartHint.SetLocalScale(_originalHeartScale);
    GetNode().SetLocalScale(_originalScale);
}

void MergeHintController::Beat(Node& node, Vec3 scale, float peak, std::optional<Ease> ease, bool killFirst) const {
    if (killFirst) {
        tween::Kill(node);
    }
    // The growth runs once, and its completion starts the endless loop from the peak back to rest.
    // With a scale of 2 and a peak of 1.5, the node grows to 3 and then swings between 3 and 2.
    tween::Scale(node, scale * peak, _hintScaleAnimDuration)
        .OnComplete([&node, scale, beat = _hintScaleAnimDuration, ease] {
            const Tween beating = tween::Scale(node, scale, beat).SetLoops(Tween::FOREVER, LoopType::Yoyo);
            if (ease) {
                beating.SetEase(*ease);
            }
        });
}

} // namespace lumbrook::hub
