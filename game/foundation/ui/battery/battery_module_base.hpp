#pragma once

#include "engine/render/sprite.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/ui/battery/battery_type.hpp"

#include <vector>

namespace engine::ui {
class Image;
class LinearLayout;
} // namespace engine::ui

namespace lumbrook {

class BatteryBar;
class LayoutGroupResizer;

/// What a battery asks of the module that keeps its bars, whatever its type.
class IBatteryModule {
public:
    virtual ~IBatteryModule() = default;

    /// Dresses the battery in the type's pictures and pops the bars in.
    virtual void Activate(const BatteryTypeData& data) = 0;
    /// Changes the display only, and drops the fraction from it.
    virtual void SetEnergyBarsAmount(int amount) = 0;
    virtual void AddEnergyAmountAndSave(int amount) = 0;
    virtual void RemoveEnergyBarAndSave() = 0;
    /// The effect that plays while the battery waits.
    virtual void ToggleIdleParticles(bool isEnabled) = 0;
    virtual void RecalculateWidth() = 0;
    /// Clears the bars, which stay ready for the next activation.
    virtual void Deactivate() = 0;
};

/// The bookkeeping that every type of battery shares: one bar for each whole unit of energy, taken from a stack of
/// used bars before any new one is made. It never lets charging pass its cap, nor the cap stand below the energy.
class BatteryModuleBase : public IBatteryModule {
public:
    static constexpr int DEFAULT_MAX_BAR_COUNT = 1000;

    struct Parts {
        /// The body around the bars, and the dial behind the battery's button.
        engine::ui::Image* batteryImage = nullptr;
        engine::ui::Image* buttonBackground = nullptr;
        engine::ui::LinearLayout* barsParent = nullptr;
        LayoutGroupResizer* layoutResizer = nullptr;
        /// The picture of every bar.
        engine::Sprite barIcon{};
    };

    void Activate(const BatteryTypeData& data) override;
    void SetEnergyBarsAmount(int amount) override;
    void ToggleIdleParticles(bool /*isEnabled*/) override {}
    void RecalculateWidth() override;
    void Deactivate() override;

    virtual bool IsFull() const { return _accumulatedEnergy >= _maxAccumulatedEnergyOnUpdate; }
    virtual int MaxVisibleBars() const { return DEFAULT_MAX_BAR_COUNT; }
    virtual float InitialBarLength() const { return 0; }
    virtual float BarLengthPadding() const { return 0; }

    int ActiveBarsCount() const { return static_cast<int>(_activeBars.size()); }

protected:
    BatteryModuleBase(const Parts& parts, int accumulatedEnergy, float accumulatedEnergyProgress,
                      float maxAccumulatedEnergyOnUpdate);

    /// Bars after the first wait `barScaleDelay` more each before they pop in.
    void AddEnergyAmount(int amount, engine::Seconds barScaleDelay = 0);
    void ClearEnergyBars();

    Parts _parts;
    std::vector<BatteryBar*> _activeBars;
    std::vector<BatteryBar*> _removedBars;
    float _accumulatedEnergy;
    float _maxAccumulatedEnergyOnUpdate;

private:
    BatteryBar& TakeBar();
};

} // namespace lumbrook
