#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/toys/base/toy_effects_data.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

#include <optional>

namespace lumbrook::hub {

class EnergyMeter;
struct EnergyAccumulationDataHolder;

enum class BaseState { Empty, Waiting, Occupied, Exiting };

struct ToyDefinition {
    OccupiableDefinition occupiable;
    ToyType type{};
    EnergyMeter& energyMeter;
    /// Whether play starts only when every seat is taken.
    bool enableWaitingState = false;
    std::optional<ToyEffectsData> effectsOverride{};
};

/// A toy: while characters sit on it, it makes energy for the battery. Taps fill its meter, which for a few steps of
/// its play makes it faster and more productive.
class ToyBase : public OccupiableObject {
public:
    static constexpr int MAX_ENERGY_CHARGE_COUNTER = 3;
    static constexpr engine::Seconds STATE_RESET_DELAY = 0.5F;

    static constexpr float ANIM_TIME_SCALE_MODIFIER = 0.71F;
    static constexpr float MAX_ANIMATION_SPEED = 1 + ANIM_TIME_SCALE_MODIFIER;

    explicit ToyBase(const ToyDefinition& definition);

    using OccupiableObject::Init;
    virtual void Init(const EnergyAccumulationDataHolder& data);

    ToyType Type() const { return _type; }
    BaseState GetBaseState() const { return _baseState; }
    const std::optional<ToyEffectsData>& EffectsOverride() const { return _effectsOverride; }

    void OnTouchStart() override;
    void OnTouchEnd() override;
    float ScaleOnTouch() const override;
    bool IsOccupied() const override { return _baseState == BaseState::Occupied; }
    bool IsOccupiable() const override { return IsAnyEntryEmpty(); }
    void BeginInteraction(CharControllerBase& character) override;
    void StopInteraction(CharControllerBase& character, bool immediately) override;
    void InterruptInteraction() override;
    void ReinitializeState() override;

    /// One tap.
    void AccelerateEnergyAccumulation();
    void SetEnergyMultiplier(float multiplier) { _energyChargeMultiplier = multiplier; }
    void ResetEnergyMultiplier() { _energyChargeMultiplier = 1; }
    /// Hides the meter for good.
    void DisableEnergyMeter();
    bool IsEnergyMeterDisabled() const { return _isEnergyMeterDisabled; }
    float EnergyMeterProgress() const;

    /// The energy that taps have put in, from 0 to 1.
    float AccumulatedEnergyRatio() const { return _accumulatedEnergy; }
    float AnimationSpeed() const { return 1 + ANIM_TIME_SCALE_MODIFIER * _accumulatedEnergy; }
    static constexpr float MaxAnimationSpeed() { return MAX_ANIMATION_SPEED; }
    float AnimationDurationScale() const { return 2 - AnimationSpeed(); }
    /// The meter's value after one more tap, before it is capped at 1.
    float AcceleratedEnergy() const { return _accumulatedEnergy + EnergyGain(); }
    /// The touch area while someone plays on it.
    float ActiveToyColliderRadius() const;
    /// What it gives the battery in one tick.
    float RemappedAcceleratedEnergy() const;
    float RemappedAcceleratedEnergyWithoutMultiplier() const;

protected:
    void OnUnoccupancySequenceFinished(const ITouchable* touchableToRemove) override;

    void SetBaseState(BaseState state) { _baseState = state; }
    /// Call it once for each step of the play: tap energy outlasts three steps.
    void ManageAccumulatedEnergy();
    /// `atRest` with an empty meter and `atFull` with a full one.
    float ScaledBySpeed(float atRest, float atFull) const;

private:
    float EnergyGain() const;
    /// True while tap energy outlasts the steps; each look uses up one of them.
    bool HasIncreasedEnergyAccumulation();
    void SetIncreasedEnergyAccumulation(bool isIncreased);
    void UpdateAccelerator();
    void ResetBaseState(CharControllerBase& character, engine::Seconds delay);
    void DrainAccumulatedEnergy();
    void ToggleEnergyMeter(bool on);

    ToyType _type;
    EnergyMeter& _energyMeter;
    bool _enableWaitingState;
    std::optional<ToyEffectsData> _effectsOverride;
    const EnergyAccumulationDataHolder* _energyAccumulationData = nullptr;
    float _energyChargeRate = 0;
    float _energyUseChargeRate = 0;
    float _meterFillRate = 0;
    float _accumulatedEnergy = 0;
    /// The charge rate of the seated characters.
    float _accumulatedEnergyAccelerator = 0;
    int _energyAccumulationCounter = 0;
    float _blobEnergyGainModifier = 1;
    float _energyChargeMultiplier = 1;
    bool _isEnergyMeterDisabled = false;
    BaseState _baseState = BaseState::Empty;
};

} // namespace lumbrook::hub
