/*
 * Turns charge and energy into bars, a partial fill and the saved value. Whole and partial gains
 * raise _accumulatedEnergy, bring bars through the base class and store the total in HubData();
 * removal goes the other way. UpdateEnergyProgressFill then picks between easing the fill to its
 * new level and the fade that marks a gained bar. While that fade runs, _hasGainedEnergyBar keeps
 * other fill updates out.
 */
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

} // namespace

RegularBatteryModule::RegularBatteryModule(const Parts& parts, int accumulatedEnergy, float accumulatedEnergyProgress,
                                           float maxEnergyOnUpdate, ui::Image& energyProgress)
    : BatteryModuleBase(parts, accumulatedEnergy, accumulatedEnergyProgress, maxEnergyOnUpdate),
      _energyProgress(energyProgress) {}

void RegularBatteryModule::Activate(const BatteryTypeData& data) {
    BatteryModuleBase::Activate(data);
    _energyProgress.GetNode().SetActive(true);
    // Read before the fill update below, because the tween it starts writes this colour back to
    // the image.
    _energyProgressColor = _energyProgress.GetColor();
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress(), false);
}

// The energy is stored before the fill is refreshed, so the fraction read back from HubData()
// belongs to the new total.
void RegularBatteryModule::AddEnergyAmountAndSave(int amount) {
    AddEnergyAmount(amount);
    _accumulatedEnergy += static_cast<float>(amount);
    RecalculateWidth();
    HubData().SetEnergy(_accumulatedEnergy);
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress(), false);
}

// Takes one whole unit off, so 3.4 becomes 2.4 and the fraction stays as it was. With no active
// bar nothing changes and nothing is saved.
void RegularBatteryModule::RemoveEnergyBarAndSave() {
    if (_activeBars.empty()) {
        return;
    }
    BatteryBar& bar = *_activeBars.back();
    bar.CancelTweenAnimation();
    bar.PlayScaleToAnimation(0, Ease::InBack, 0, false);
    _removedBars.push_back(&bar);
    _activeBars.pop_back();
    _accumulatedEnergy -= 1;
    HubData().SetEnergy(_accumulatedEnergy);
}

void RegularBatteryModule::Deactivate() {
    BatteryModuleBase::Deactivate();
    ui::Image& fill = _energyProgress;
    // The running tween sets the parent's scale at each step, so it has to end before the scale is
    // reset.
    tween::Kill(fill);
    fill.GetNode().Parent()->SetLocalScale(1);
    fill.GetNode().SetActive(false);
}

void RegularBatteryModule::UpdateEnergyProgressAndSave(float progress) {
    if (IsFull()) {
        return;
    }
    _accumulatedEnergy = std::min(_maxAccumulatedEnergyOnUpdate, _accumulatedEnergy + progress);
    // However many units the charge crosses, one bar comes with it.
    const bool gainedEnergyBar = FloorToInt(_accumulatedEnergy) > HubData().AccumulatedEnergy();
    // HubData() still holds the energy from before this charge, which is what makes the comparison
    // work: going from 2.9 to 3.1 gives a floor of 3 against a stored 2, so a bar is added.
    if (gainedEnergyBar) {
        AddEnergyAmount(1);
    }
    // Must come before SetEnergy: the stored fraction is still the old one here, and adding
    // progress to one already updated would count the charge twice.
    UpdateEnergyProgressFill(HubData().AccumulatedEnergyProgress() + progress, gainedEnergyBar);
    HubData().SetEnergy(_accumulatedEnergy);
}

void RegularBatteryModule::UpdateEnergyProgressFill(float progress, bool gainedEnergyBar) {
    const float target = IsFull() ? 1 : progress;
    if (_hasGainedEnergyBar) {
        return;
    }
    tween::Kill(_energyProgress);
    // A full battery keeps its fill at 1 even when a bar was just gained, instead of fading it to
    // empty.
    if (!gainedEnergyBar || IsFull()) {
        AnimateFill(target);
    } else {
        AnimateGain(progress);
    }
}

void RegularBatteryModule::AnimateFill(float target) {
    ui::Image& fill = _energyProgress;
    tween::Value(fill, 0, 1, ENERGY_GAIN_ANIM_DURATION, [this, &fill, start = fill.FillAmount(), target](float t) {
        // OutBack carries t past 1 for a moment. The alpha is clamped, while PingPong folds the
        // excess back, so the parent never shrinks below its normal size: a glow of 0.7 gives 1 +
        // 0.3 / 8 = 1.0375, and 1.04 gives 1.005. An unchanged fill has a glow of 1 and does not
        // swell.
        const float glow = start == target ? 1 : LerpUnclamped(ENERGY_GAIN_ANIM_INITIAL_ALPHA, 1, t);
        _energyProgressColor.a = Clamp01(glow);
        fill.SetColor(_energyProgressColor);
        fill.SetFillAmount(LerpUnclamped(start, target, t));
        fill.GetNode().Parent()->SetLocalScale(1 + (1 - PingPong(glow, 1)) / ENERGY_GAIN_ANIM_SCALE_MODIFIER);
    }).SetEase(Ease::OutBack);
}

void RegularBatteryModule::AnimateGain(float progress) {
    ui::Image& fill = _energyProgress;
    _hasGainedEnergyBar = true;
    fill.SetFillAmount(progress);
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
