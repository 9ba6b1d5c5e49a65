/*
 * Passes energy changes to the module of the battery type shown and plays the punch, glow and
 * sparks that go with them. Init checks the looks, builds the regular module and activates it
 * through SetBatteryType; from then on ActiveModule resolves `_batteryType` to the module that
 * does the work. The module keeps the bars and the energy, while this class keeps the looks and
 * the effects. Changes in the number of bars end in PlayElectricForceAnimation, which restarts
 * effects still running from the change before.
 */
#include "game/foundation/ui/battery/battery.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/ui/battery/battery_bar.hpp"
#include "game/foundation/utils/engine_extensions.hpp"

#include <stdexcept>

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds PUNCH_TIME = 1.5f;

} // namespace

// The base class is initialised first, so it reads its two values before `definition` is moved
// into `_parts`.
Battery::Battery(Definition definition)
    : Hideable(definition.placementOnScreen, definition.minAlpha), _parts(std::move(definition)) {
    _parts.fxParent->SetActive(false);
}

ui::RectTransform& Battery::GetRect() const {
    return *GetNode().Get<ui::RectTransform>();
}

float Battery::FillAmount() const {
    return _parts.energyProgress->FillAmount();
}

BatteryBar& Battery::SpawnBar(ui::LinearLayout& parent, Sprite icon) {
    return ui::AddRect(parent, {.name = "BatteryBar", .size = BAR_SIZE}).GetNode().Add<BatteryBar>(std::move(icon));
}

void Battery::Init(int accumulatedEnergy, float accumulatedEnergyProgress, float maxAccumulatedEnergyOnUpdate) {
    // A missing or doubled look throws before anything has changed. Past this check, Find has an
    // entry for each type and its result can be dereferenced.
    for (const BatteryType type : ValuesOf<BatteryType>()) {
        if (std::ranges::count(_parts.batteryTypeData, type, &BatteryTypeData::batteryType) != 1) {
            throw std::logic_error(fmt::format("The battery needs one look for the type {}", type));
        }
    }
    _batteryDataMap = {};
    for (const BatteryTypeData& data : _parts.batteryTypeData) {
        _batteryDataMap[data.batteryType] = data;
    }
    // The old module has to hide its bars while it still exists; its successor starts with empty
    // lists and does not know them.
    if (IBatteryModule* active = ActiveModule()) {
        active->Deactivate();
    }
    _regularBattery.emplace(BatteryModuleBase::Parts{.batteryImage = _parts.batteryImage,
                                                     .buttonBackground = _parts.buttonBackground,
                                                     .barsParent = _parts.layoutGroup,
                                                     .layoutResizer = _parts.layoutGroupResizer,
                                                     .barIcon = _batteryDataMap.Find(BatteryType::Regular)->barIcon},
                            accumulatedEnergy, accumulatedEnergyProgress, maxAccumulatedEnergyOnUpdate,
                            *_parts.energyProgress);
    // On a second Init the type would still be Regular, and SetBatteryType would return without
    // activating the new module.
    _batteryType.reset();
    SetBatteryType(BatteryType::Regular);
}

IBatteryModule* Battery::ActiveModule() {
    if (!_batteryType || !_regularBattery) {
        return nullptr;
    }
    switch (*_batteryType) {
    case BatteryType::Regular: return &*_regularBattery;
    }
    return nullptr;
}

void Battery::SetBatteryType(BatteryType type) {
    if (_batteryType == type) {
        return;
    }
    // ActiveModule goes by `_batteryType`, so the old module must be deactivated before the new
    // type is stored.
    if (IBatteryModule* active = ActiveModule()) {
        active->Deactivate();
    }
    _batteryType = type;
    ActiveModule()->Activate(*_batteryDataMap.Find(type));
}

// The battery exists before Init has given it a module, so an activation in between has nothing to
// recalculate.
void Battery::OnActivate() {
    if (IBatteryModule* active = ActiveModule()) {
        active->RecalculateWidth();
    }
}

// Progress towards the next bar plays no punch or sparks, and is dropped unless the regular
// battery is shown.
void Battery::UpdateEnergyProgress(float progress) {
    if (_batteryType == BatteryType::Regular && _regularBattery) {
        _regularBattery->UpdateEnergyProgressAndSave(progress);
    }
}

void Battery::SetEnergyAmount(int amount) {
    ActiveModule()->SetEnergyBarsAmount(amount);
    PlayElectricForceAnimation();
}

void Battery::AddEnergyAmount(int amount) {
    ActiveModule()->AddEnergyAmountAndSave(amount);
    PlayElectricForceAnimation();
}

void Battery::RemoveEnergyBar() {
    ActiveModule()->RemoveEnergyBarAndSave();
    PlayElectricForceAnimation();
}

void Battery::ToggleIdleParticles(bool isEnabled) {
    if (IBatteryModule* active = ActiveModule()) {
        active->ToggleIdleParticles(isEnabled);
    }
}

void Battery::PlayElectricForceAnimation() {
    FlashGlow();
    tween::Kill(GetNode());
    // Changes in quick succession would otherwise start a punch from a scale left halfway through
    // the last one.
    GetNode().SetLocalScale(1);
    tween::PunchScale(GetNode(), _parts.punchScale, PUNCH_TIME, ENERGY_FORCE_SCALE_VIBRATO);
    for (SkeletonRenderer* spark : _parts.electricFX) {
        // No mixing, so the spark starts on its own first frame instead of blending out of the
        // previous play.
        spark->Tracks().Play(0, _parts.electricFade, false).SetMixDuration(0);
    }
}

void Battery::FlashGlow() {
    Node& glow = _parts.glowFX->GetNode();
    // Halfway, at t = 0.5, the glow is at 1.0475 times its size and both pictures are at half
    // opacity. The outline fades without growing.
    const auto flash = [this, &glow](float t) {
        glow.SetLocalScale(Lerp(1.0f, ENERGY_FORCE_SCALE, Evaluate(Ease::InOutSine, t)));
        _parts.glowFX->SetColor(ColorExtensions::SetAlpha(colors::WHITE, 1 - t));
        _parts.outlineFX->SetColor(ColorExtensions::SetAlpha(colors::WHITE, 1 - t));
    };
    // The previous sequence would switch `fxParent` off at its end, in the middle of this flash.
    tween::Kill(glow);
    _parts.glowFX->SetColor(_parts.clearColor);
    _parts.outlineFX->SetColor(_parts.clearColor);
    ui::RectTransform& outline = _parts.outlineFX->GetRect();
    outline.SetOffsets(outline.OffsetMin(), _parts.regularBatteryOutline);
    flash(0);
    _parts.fxParent->SetActive(true);
    // The value runs linearly because `flash` eases the scale itself, and the fade is meant to
    // stay even. Two passes of 0.5 s and a return to scale 1 in 0.25 s precede the switch-off.
    tween::Sequence(glow)
        .Append(tween::Value(glow, 0, 1, ENERGY_FORCE_ANIM_DURATION, flash).SetEase(Ease::Linear).SetLoops(2))
        .Append(tween::Scale(glow, 1, ENERGY_FORCE_ANIM_DURATION / 2))
        .OnComplete([this] { _parts.fxParent->SetActive(false); });
}

} // namespace lumbrook
