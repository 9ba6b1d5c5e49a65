#include "game/foundation/ui/battery/regular_battery_module.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/ui/battery/battery.hpp"
#include "game/foundation/ui/battery/battery_bar.hpp"
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Vec2 BAR_SIZE = Battery::BAR_SIZE;
/// Beyond this length of the row its bars get thinner, so that any number fits on the screen.
constexpr float MAX_ROW_LENGTH = 700;

} // namespace

RegularBatteryModule::RegularBatteryModule(const Parts& parts, int accumulatedEnergy, float accumulatedEnergyProgress,
                                           float maxEnergyOnUpdate)
    : BatteryModuleBase(parts, accumulatedEnergy, accumulatedEnergyProgress, maxEnergyOnUpdate) {}

void RegularBatteryModule::Activate(const BatteryTypeData& data) {
    BatteryModuleBase::Activate(data);
    _parts.energyProgress->GetNode().SetActive(true);
    _energyProgressColor = _parts.energyProgress->GetColor();
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress(), false);
}

void RegularBatteryModule::AddEnergyAmountAndSave(int amount) {
    BatteryModuleBase::AddEnergyAmountAndSave(amount);
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress(), false);
}

void RegularBatteryModule::Deactivate() {
    BatteryModuleBase::Deactivate();
    ui::Image& fill = *_parts.energyProgress;
    tween::Kill(fill);
    fill.GetNode().Parent()->SetLocalScale(1);
    fill.GetNode().SetActive(false);
}

void RegularBatteryModule::UpdateEnergyProgressAndSave(float progress) {
    if (IsFull()) {
        return;
    }
    _accumulatedEnergy = std::min(_maxAccumulatedEnergyOnUpdate, _accumulatedEnergy + progress);
    // A charge that crosses several units adds a bar for each, so that none goes missing from the display.
    const int gainedBars = FloorToInt(_accumulatedEnergy) - HubData().AccumulatedEnergy();
    if (gainedBars > 0) {
        AddEnergyAmount(gainedBars);
    }
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress() + progress, gainedBars > 0);
    HubData().SetEnergy(_accumulatedEnergy);
}

void RegularBatteryModule::RecalculateWidth() {
    const float width = std::min(BAR_SIZE.x, MAX_ROW_LENGTH / static_cast<float>(std::max(1, ActiveBarsCount())));
    for (BatteryBar* bar : _activeBars) {
        bar->GetRect().SetWidth(width);
    }
    for (BatteryBar* bar : _removedBars) {
        bar->GetRect().SetWidth(0);
    }
    BatteryModuleBase::RecalculateWidth();
}

void RegularBatteryModule::UpdateEnergyProgressFill(float progress, bool gainedEnergyBar) {
    if (_hasGainedEnergyBar) {
        return;
    }
    tween::Kill(*_parts.energyProgress);
    if (IsFull()) {
        AnimateFill(1);
    } else if (gainedEnergyBar) {
        AnimateGain();
    } else {
        AnimateFill(progress);
    }
}

void RegularBatteryModule::AnimateFill(float target) {
    ui::Image& fill = *_parts.energyProgress;
    tween::Value(fill, 0, 1, ENERGY_GAIN_ANIM_DURATION, [this, &fill, start = fill.FillAmount(), target](float t) {
        const float glow = start == target ? 1 : LerpUnclamped(ENERGY_GAIN_ANIM_INITIAL_ALPHA, 1, t);
        _energyProgressColor.a = Clamp01(glow);
        fill.SetColor(_energyProgressColor);
        fill.SetFillAmount(LerpUnclamped(start, target, t));
        fill.GetNode().Parent()->SetLocalScale(1 + (1 - PingPong(glow, 1)) / ENERGY_GAIN_ANIM_SCALE_MODIFIER);
    }).SetEase(Ease::OutBack);
}

void RegularBatteryModule::AnimateGain() {
    ui::Image& fill = *_parts.energyProgress;
    _hasGainedEnergyBar = true;
    fill.SetFillAmount(1);
    _energyProgressColor.a = 1;
    fill.SetColor(_energyProgressColor);
    tween::Value(fill, 1, 0, ENERGY_GAIN_ANIM_DURATION, [this, &fill](float alpha) {
        _energyProgressColor.a = alpha;
        fill.SetColor(_energyProgressColor);
    }).OnKill([this, &fill] {
        fill.SetFillAmount(0);
        _hasGainedEnergyBar = false;
    });
}

} // namespace lumbrook
