#pragma once

#include "engine/core/time.hpp"
#include "game/foundation/ui/battery/battery_type.hpp"

#include <vector>

namespace engine::ui {
class Image;
class LayoutGroup;
} // namespace engine::ui

namespace lumbrook {

class BatteryBar;
class LayoutGroupResizer;

/// The battery's bookkeeping: one bar for each whole unit of the current area's energy, and a fill for the fraction.
/// A removed bar stays in the row, shrunk to nothing, until it is used again.
class RegularBatteryModule {
public:
    static constexpr float DEFAULT_BAR_LENGTH = 557;

    struct Parts {
        /// The body around the bars, and the dial behind the battery's button.
        engine::ui::Image* batteryImage = nullptr;
        engine::ui::Image* buttonBackground = nullptr;
        engine::ui::LayoutGroup* barsParent = nullptr;
        LayoutGroupResizer* layoutResizer = nullptr;
        /// Its parent swells a little with each charge.
        engine::ui::Image* energyProgress = nullptr;
    };

    /// Charging stops at `maxEnergyOnUpdate`, or where the energy is now if that is more.
    RegularBatteryModule(const Parts& parts, float energy, float maxEnergyOnUpdate);

    /// Dresses the battery in the type's pictures and pops the bars in.
    void Activate(const BatteryTypeData& data);

    int ActiveBarsCount() const { return static_cast<int>(_activeBars.size()); }
    bool IsFull() const { return _accumulatedEnergy >= _maxAccumulatedEnergyOnUpdate; }

    /// Changes the display only, and drops the fraction from it.
    void SetEnergyBarsAmount(int amount);
    void AddEnergyAmountAndSave(int amount);
    void RemoveEnergyBarAndSave();
    /// `progress` is the charge gained since the last call.
    void UpdateEnergyProgressAndSave(float progress);
    void RecalculateWidth() const;

private:
    void AddEnergyAmount(int amount, engine::Seconds barScaleDelay = 0);
    BatteryBar& TakeBar();
    void ClearEnergyBars();
    void UpdateEnergyProgressFill(float progress, bool gainedEnergyBar);
    void AnimateFill(float target) const;
    void AnimateGain();

    Parts _parts;
    engine::Sprite _barIcon;
    std::vector<BatteryBar*> _activeBars;
    std::vector<BatteryBar*> _removedBars;
    float _accumulatedEnergy;
    float _maxAccumulatedEnergyOnUpdate;
    bool _hasGainedEnergyBar = false;
};

} // namespace lumbrook
