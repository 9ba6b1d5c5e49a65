#include "game/hub/characters/animation/char_effects.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/effects/glowstick_effect.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float BUBBLE_SPEED_AT_OTHER = 10;
constexpr float BUBBLE_SPEED_ALONE = 3;
constexpr ValueRange BUBBLE_SPEED_SPREAD{0.7F, 1};
/// The share of the water's half-width at which the ripple is gone.
constexpr float RIPPLE_REACH = 0.9F;

} // namespace

void CharEffects::InitializeGlowsticksEffect(ItemTypes itemType) {
    const auto dark = std::ranges::find(_parts.glowsticksFx, false, &GlowstickEffect::IsActivated);
    if (dark != _parts.glowsticksFx.end()) {
        (*dark)->TryActivate(itemType);
    }
}

void CharEffects::PlayGlowsticksEffect(Directions direction) {
    for (GlowstickEffect* effect : _parts.glowsticksFx) {
        if (effect->IsActivated() && effect->Direction() == direction) {
            effect->PlayEffect();
        }
    }
}

void CharEffects::HideGlowsticksEffect() {
    for (GlowstickEffect* effect : _parts.glowsticksFx) {
        if (effect->IsActivated()) {
            effect->StopEffect();
        }
    }
}

void CharEffects::PlayBubbleBlowEffect(Directions direction, bool isAtOtherPomble) {
    ParticleSystem& bubbles = _parts.bubbleBlowFx;
    bubbles.GetNode().Parent()->SetLocalScale({direction == Directions::Right ? 1 : -1, 1, 1});
    bubbles.Main().speed = BUBBLE_SPEED_SPREAD * (isAtOtherPomble ? BUBBLE_SPEED_AT_OTHER : BUBBLE_SPEED_ALONE);
    bubbles.Play();
}

void CharEffects::StopBubbleBlowEffect() {
    _parts.bubbleBlowFx.StopEmitting();
}

void CharEffects::PlayWaterEffect(const Bounds& waterBounds) {
    _currentWaterBounds = waterBounds;
    _parts.ripple.GetNode().SetActive(true);
    UpdateWaterEffectTransparency();
}

void CharEffects::StopWaterEffect() {
    _currentWaterBounds = {};
    _parts.ripple.GetNode().SetActive(false);
    _parts.ripple.SetAlpha(0);
    _parts.body.SetWaterLevel({});
}

void CharEffects::UpdateWaterEffectTransparency() {
    const float reach = RIPPLE_REACH * _currentWaterBounds.Extents().x;
    if (reach <= 0) {
        return;
    }
    const float strength = Clamp01(1 - glm::distance(GetNode().Position(), _currentWaterBounds.Center()) / reach);
    _parts.ripple.SetAlpha(strength);
    _parts.ripple.GetNode().SetLocalPosition({0, strength * _parts.wadingDepth, 0});
    _parts.body.SetWaterLevel(_parts.ripple.GetNode().Position().y - GetNode().Position().y);
}

} // namespace lumbrook::hub
