#pragma once

#include "engine/time/time.hpp"
#include "game/foundation/ui/battery/battery_type.hpp"

#include <optional>
#include <vector>

namespace engine::ui {
class Image;
class LinearLayout;
} // namespace engine::ui

namespace lumbrook {

class BatteryBar;
class LayoutGroupResizer;

/// The battery's bookkeeping: one bar for each whole unit of the current area's energy, and a fill for the fraction.
/// A removed bar stays in the row, shrunk to nothing, until it is used again. Behind the bars a second row shows every
/// place a bar may take, so the empty ones tell how many more fit.
class RegularBatteryModule {
public:
    static constexpr float DEFAULT_BAR_LENGTH = 557;

    struct Parts {
        /// The body around the bars, and the dial behind the battery's button.
        engine::ui::Image* batteryImage = nullptr;
        engine::ui::Image* buttonBackground = nullptr;
        engine::ui::LinearLayout* barsParent = nullptr;
        /// Laid out like the bars, one place under each.
        engine::ui::LinearLayout* placesParent = nullptr;
        LayoutGroupResizer* layoutResizer = nullptr;
        /// Its parent swells a little with each charge.
        engine::ui::Image* energyProgress = nullptr;
    };

    /// Charging stops at `maxEnergyOnUpdate`, or where the energy is now if that is more. There are `places` empty
    /// places, or else one for each whole unit of the cap.
    RegularBatteryModule(const Parts& parts, float energy, float maxEnergyOnUpdate, std::optional<int> places = {});

    /// Dresses the battery in the type's pictures and pops the bars in.
    void Activate(const BatteryTypeData& data);

    int ActiveBarsCount() const { return static_cast<int>(_activeBars.size()); }
    /// As many as asked for, or the cap's whole units when they fit the row at full size, or else the most bars shown
    /// since activation; never fewer than the bars shown.
    int PlacesCount() const { return static_cast<int>(_places.size()); }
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
    void AddPlaces(int count);
    void ClearEnergyBars();
    void UpdateEnergyProgressFill(float progress, bool gainedEnergyBar);
    void AnimateFill(float target) const;
    void AnimateGain();

    Parts _parts;
    engine::Sprite _barIcon;
    engine::Sprite _placeIcon;
    std::vector<engine::ui::Image*> _places;
    std::vector<BatteryBar*> _activeBars;
    std::vector<BatteryBar*> _removedBars;
    float _accumulatedEnergy;
    float _maxAccumulatedEnergyOnUpdate;
    std::optional<int> _placesAskedFor;
    bool _hasGainedEnergyBar = false;
};

} // namespace lumbrook
