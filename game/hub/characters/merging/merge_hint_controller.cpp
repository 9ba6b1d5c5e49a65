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

MergeHintController::MergeHintController(Definition definition)
    : _parts(std::move(definition)), _defaultState(_parts.hintFill.GetSprite()),
      _originalStars(_parts.starParticles.Main()), _originalHeartPosition(_parts.heartHint.LocalPosition()) {
    ClearMergeStateEffects();
}

void MergeHintController::Toggle(bool isOn) {
    GetNode().SetActive(isOn);
    for (Node* node : {&GetNode(), &_parts.heartHint}) {
        tween::Kill(node);
        node->SetLocalScale(1);
    }
    _parts.heartHint.SetLocalPosition(_originalHeartPosition);
    if (isOn) {
        SetGlowAlpha(WAITING_GLOW_ALPHA);
        tween::Scale(_parts.heartHint, WAITING_HEART_SCALE, PULSE_TIME).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
}

void MergeHintController::ToggleActiveMergeState(bool isOn) {
    SetLooks(isOn);
    Beat(GetNode(), isOn ? _parts.activeMergeStateHintScale : 1);
    Beat(_parts.heartHint, isOn ? OVERLAPPED_HEART_SCALE : WAITING_HEART_SCALE, Ease::OutQuad);
    tween::LocalMoveY(_parts.heartHint, _originalHeartPosition.y + (isOn ? _parts.heartActiveOffsetY : 0),
                      HEART_LIFT_TIME);
}

void MergeHintController::ClearMergeStateEffects() {
    SetLooks(false);
    Toggle(false);
}

void MergeHintController::SetLooks(bool isOverlapped) {
    _parts.hintFill.SetSprite(isOverlapped ? _parts.possibleMergeFillSprite : _defaultState);
    _parts.heartGlow.SetActive(isOverlapped);
    SetGlowAlpha(isOverlapped ? 1 : WAITING_GLOW_ALPHA);

    ParticleLayer& stars = _parts.starParticles.Main();
    // The rate at rest doubles as the factor on the speed.
    stars.speed = _originalStars.speed * (isOverlapped ? _originalStars.rate : 1);
    stars.maxParticles = _originalStars.maxParticles * (isOverlapped ? 2 : 1);
    stars.rate = isOverlapped ? _parts.activeParticlesEmissionMultiplier : _originalStars.rate;
}

void MergeHintController::SetGlowAlpha(float alpha) {
    Color color = _parts.glowParticles.StartColor();
    color.a = alpha;
    _parts.glowParticles.SetStartColor(color);
}

void MergeHintController::Beat(Node& node, float peak, std::optional<Ease> ease) const {
    tween::Kill(node);
    tween::Scale(node, peak, _hintScaleAnimDuration).OnComplete([&node, beat = _hintScaleAnimDuration, ease] {
        const Tween beating = tween::Scale(node, 1, beat).SetLoops(Tween::FOREVER, LoopType::Yoyo);
        if (ease) {
            beating.SetEase(*ease);
        }
    });
}

} // namespace lumbrook::hub
