/*
 * Keeps a battery's bars in two lists, `_activeBars` for those in the row and `_removedBars` for
 * those waiting to be used again. Activate and SetEnergyBarsAmount fill the row through
 * AddEnergyAmount, which takes bars from TakeBar and then refits the width. ClearEnergyBars moves
 * them back to the waiting list.
 */
#include "game/foundation/ui/battery/battery_module_base.hpp"

#include "engine/core/math.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/ui/battery/battery.hpp"
#include "game/foundation/ui/battery/battery_bar.hpp"
#include "game/foundation/ui/fitting/layout_group_resizer.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds FIRST_BARS_DELAY = 0.05f;

} // namespace

// 3 units with a progress of 0.4 are kept as 3.4. A cap of 10 with 12.5 stored is raised to 12.5,
// which relies on `_accumulatedEnergy` being declared before the cap.
BatteryModuleBase::BatteryModuleBase(const Parts& parts, int accumulatedEnergy, float accumulatedEnergyProgress,
                                     float maxAccumulatedEnergyOnUpdate)
    : _parts(parts), _accumulatedEnergy(static_cast<float>(accumulatedEnergy) + accumulatedEnergyProgress),
      _maxAccumulatedEnergyOnUpdate(std::max(maxAccumulatedEnergyOnUpdate, _accumulatedEnergy)) {}

void BatteryModuleBase::Activate(const BatteryTypeData& data) {
    _parts.batteryImage->SetSprite(data.batterySprite);
    _parts.buttonBackground->SetSprite(data.buttonBackground);
    _parts.batteryImage->GetRect().SetWidth(InitialBarLength());
    _parts.layoutResizer->SetNewBaseWidth(InitialBarLength());
    // 3.4 gives 3 bars, delayed by 0, 0.05 and 0.1 s. The base width is set first because this
    // call ends by refitting the row.
    AddEnergyAmount(FloorToInt(_accumulatedEnergy), FIRST_BARS_DELAY);
    ToggleIdleParticles(true);
}

void BatteryModuleBase::SetEnergyBarsAmount(int amount) {
    ClearEnergyBars();
    _accumulatedEnergy = static_cast<float>(amount);
    AddEnergyAmount(amount);
}

void BatteryModuleBase::RecalculateWidth() {
    _parts.layoutResizer->RecalculateWidth(BarLengthPadding());
}

void BatteryModuleBase::Deactivate() {
    ClearEnergyBars();
    ToggleIdleParticles(false);
}

// Adds to the bars already there and leaves `_accumulatedEnergy` to the caller. At MaxVisibleBars
// the rest of the amount gets no bar.
void BatteryModuleBase::AddEnergyAmount(int amount, Seconds barScaleDelay) {
    for (int index = 0; index < amount && ActiveBarsCount() < MaxVisibleBars(); ++index) {
        _activeBars.emplace_back(&TakeBar())
            ->PlayScaleToAnimation(1, Ease::OutBack, static_cast<float>(index) * barScaleDelay, true);
    }
    RecalculateWidth();
}

BatteryBar& BatteryModuleBase::TakeBar() {
    if (_removedBars.empty()) {
        return Battery::SpawnBar(*_parts.barsParent, _parts.barIcon);
    }
    BatteryBar& bar = *_removedBars.back();
    _removedBars.pop_back();
    bar.SetIcon(_parts.barIcon);
    // A reused bar must drop its old tweens before the new pop-in starts.
    bar.CancelTweenAnimation();
    bar.GetNode().SetActive(true);
    return bar;
}

void BatteryModuleBase::ClearEnergyBars() {
    // Reversed because TakeBar takes from the back: A, B, C are stored as C, B, A and return as A,
    // B, C, in their order in the row.
    _removedBars.insert(_removedBars.end(), _activeBars.rbegin(), _activeBars.rend());
    _activeBars.clear();
    for (BatteryBar* bar : _removedBars) {
        bar->CancelTweenAnimation();
        bar->GetNode().SetActive(false);
    }
}

} // namespace lumbrook
