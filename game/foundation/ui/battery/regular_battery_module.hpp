#pragma once

#include "engine/core/color.hpp"
#include "game/foundation/ui/battery/battery_module_base.hpp"

#include <vector>

namespace lumbrook {

/// The battery's bookkeeping: one bar for each whole unit of the current area's energy, and a fill for the fraction.
/// A removed bar stays in the row, shrunk to nothing, until it is used again. It has no idle effect.
class RegularBatteryModule final : public BatteryModuleBase {
public:
    static constexpr engine::Seconds ENERGY_GAIN_ANIM_DURATION = 0.45f;
    static constexpr float ENERGY_GAIN_ANIM_INITIAL_ALPHA = 0.7f;
    static constexpr float ENERGY_GAIN_ANIM_SCALE_MODIFIER = 8;
    static constexpr float DEFAULT_BAR_LENGTH = 557;

    /// Charging stops at `maxEnergyOnUpdate`, or where the energy is now if that is more. `energyProgress` shows the
    /// fraction; its parent swells a little with each charge.
    RegularBatteryModule(const Parts& parts, int accumulatedEnergy, float accumulatedEnergyProgress,
                         float maxEnergyOnUpdate, engine::ui::Image& energyProgress);

    void Activate(const BatteryTypeData& data) override;
    void AddEnergyAmountAndSave(int amount) override;
    /// Shrinks the last bar away, leaving its room in the row.
    void RemoveEnergyBarAndSave() override;
    void Deactivate() override;
    float InitialBarLength() const override { return DEFAULT_BAR_LENGTH; }

    /// `progress` is the charge gained since the last call.
    void UpdateEnergyProgressAndSave(float progress);

private:
    void UpdateEnergyProgressFill(float progress, bool gainedEnergyBar);
    void AnimateFill(float target);
    /// Shows `progress` at once, then fades it out and empties the fill.
    void AnimateGain(float progress);

    engine::ui::Image& _energyProgress;
    /// The fill's colour as activation found it; only its alpha is animated.
    engine::Color _energyProgressColor;
    bool _hasGainedEnergyBar = false;
};

} // namespace lumbrook
