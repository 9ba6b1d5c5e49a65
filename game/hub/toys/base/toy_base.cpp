/*
 * Keeps a toy's occupancy state and its tap energy on top of what OccupiableObject does with the
 * seats. BeginInteraction works out the charge rate from the seated characters, taps turn that
 * rate into meter energy, and the steps of play use up a counter after which the energy drains.
 * When a character leaves, energy and multiplier are reset and the state settles at once or after
 * a delay. Init has to come first, since it supplies the rates and the data that later seatings
 * read.
 */
#include "game/hub/toys/base/toy_base.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/energy_meter.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float SCALE_ON_TOUCH = 1.14F;
constexpr float ACTIVE_COLLIDER_SCALE = 1.25F;

} // namespace

ToyBase::ToyBase(const ToyDefinition& definition)
    : OccupiableObject(definition.occupiable), _type(definition.type), _energyMeter(definition.energyMeter),
      _enableWaitingState(definition.enableWaitingState), _effectsOverride(definition.effectsOverride) {}

void ToyBase::Init(const EnergyAccumulationDataHolder& data) {
    OccupiableObject::Init();
    // `data` needs an entry for this toy's type and has to outlive the toy, since its address is
    // kept for UpdateAccelerator.
    const EnergyAccumulationByToyData& rates = data.ToysAccumulationData().at(_type);
    _energyAccumulationData = &data;
    _energyChargeRate = rates.ChargeRate();
    _energyUseChargeRate = rates.UseChargeRate();
    _meterFillRate = rates.MeterFillRate();
    _accumulatedEnergy = 0;
    _accumulatedEnergyAccelerator = 0;
    _blobEnergyGainModifier = data.BlobEnergyModifier();
    _energyMeter.Init();
    _baseState = BaseState::Empty;
    if (_energyChargeRate == 0) {
        DisableEnergyMeter();
    }
}

void ToyBase::OnTouchStart() {
    // A toy in play with every seat taken does not swell under the finger; one with a free seat
    // does.
    if (!IsOccupied() || IsAnyEntryEmpty()) {
        PlayScaleUpAnimation();
    }
}

void ToyBase::OnTouchEnd() {
    if (!IsOccupied() || IsAnyEntryEmpty()) {
        PlayScaleDownAnimation();
    }
}

float ToyBase::ScaleOnTouch() const {
    return SCALE_ON_TOUCH;
}

void ToyBase::BeginInteraction(CharControllerBase& character) {
    OccupiableObject::BeginInteraction(character);
    SetColliderRadius(ActiveToyColliderRadius());
    // Reads the seats, so it runs after the base class has dealt with the newcomer.
    UpdateAccelerator();
    ToggleEnergyMeter(true);
    // With waiting enabled, the first of two characters puts the toy in Waiting and the second in
    // Occupied. Without it, one is enough for Occupied.
    _baseState = _enableWaitingState && IsAnyEntryEmpty() ? BaseState::Waiting : BaseState::Occupied;
}

void ToyBase::StopInteraction(CharControllerBase& character, bool immediately) {
    OccupiableObject::StopInteraction(character, immediately);
    if (IsAllEntriesEmpty()) {
        ToggleEnergyMeter(false);
    }
    if (immediately) {
        ResetBaseState(character, 0);
        return;
    }
    // Before the reset: ending an earlier leaver's wait settles the state as the seats stand.
    _baseState = BaseState::Exiting;
    ResetBaseState(character, STATE_RESET_DELAY);
    SetColliderRadius(InitialColliderRadius());
}

void ToyBase::InterruptInteraction() {
    ToggleEnergyMeter(false);
    DrainAccumulatedEnergy();
    OccupiableObject::InterruptInteraction();
}

void ToyBase::ReinitializeState() {
    OccupiableObject::ReinitializeState();
    if (!IsAllEntriesEmpty()) {
        ToggleEnergyMeter(true);
        _baseState = BaseState::Occupied;
    }
}

void ToyBase::AccelerateEnergyAccumulation() {
    // At 0.9 with a gain of 0.2 the sum is 1.1, stored as 1. If the charge rate is 0 an empty
    // meter stays empty, and the step counter is not refilled.
    _accumulatedEnergy = std::min(1.0F, AcceleratedEnergy());
    if (_accumulatedEnergy > 0) {
        _energyMeter.UpdateVisuals(_accumulatedEnergy);
        SetIncreasedEnergyAccumulation(true);
    }
}

void ToyBase::DisableEnergyMeter() {
    // Hidden before the flag is set, because ToggleEnergyMeter does nothing afterwards.
    ToggleEnergyMeter(false);
    _isEnergyMeterDisabled = true;
}

float ToyBase::EnergyMeterProgress() const {
    return _energyMeter.Progress();
}

float ToyBase::RemappedAcceleratedEnergy() const {
    return _energyChargeMultiplier * RemappedAcceleratedEnergyWithoutMultiplier();
}

float ToyBase::RemappedAcceleratedEnergyWithoutMultiplier() const {
    // With an accelerator of 2, a charge rate of 1 and a use rate of 3, half a meter gives 2 * 2 =
    // 4. A multiplier of 1.5 makes that 6 in RemappedAcceleratedEnergy.
    return _accumulatedEnergyAccelerator * ScaledBySpeed(_energyChargeRate, _energyUseChargeRate);
}

void ToyBase::OnUnoccupancySequenceFinished(const ITouchable* touchableToRemove) {
    OccupiableObject::OnUnoccupancySequenceFinished(touchableToRemove);
    if (IsAllEntriesEmpty()) {
        _baseState = BaseState::Empty;
    } else {
        _baseState = _enableWaitingState ? BaseState::Waiting : BaseState::Occupied;
    }
}

void ToyBase::ManageAccumulatedEnergy() {
    // A tap sets the counter to 3. The next three calls take it to 2, 1 and 0 and keep the energy;
    // the fourth drains it. Another tap sets it back to 3 and does not add to it.
    if (!HasIncreasedEnergyAccumulation()) {
        DrainAccumulatedEnergy();
    }
}

bool ToyBase::HasIncreasedEnergyAccumulation() {
    if (_energyAccumulationCounter == 0) {
        return false;
    }
    --_energyAccumulationCounter;
    return true;
}

void ToyBase::SetIncreasedEnergyAccumulation(bool isIncreased) {
    _energyAccumulationCounter = isIncreased ? MAX_ENERGY_CHARGE_COUNTER : 0;
}

float ToyBase::ActiveToyColliderRadius() const {
    return InitialColliderRadius() * ACTIVE_COLLIDER_SCALE;
}

float ToyBase::ScaledBySpeed(float atRest, float atFull) const {
    return Lerp(atRest, atFull, _accumulatedEnergy);
}

float ToyBase::EnergyGain() const {
    return _meterFillRate * _accumulatedEnergyAccelerator * _energyChargeMultiplier;
}

// The result depends on seat order. With a modifier of 0.5, an adult at 2 followed by a blob at 3
// gives 1.5, while the blob followed by the adult gives 2.
void ToyBase::UpdateAccelerator() {
    _accumulatedEnergyAccelerator = 0;
    for (const Slot& seat : Entries()) {
        if (!seat.IsOccupied()) {
            continue;
        }
        const float rate = _energyAccumulationData->ChargeRatesByPombles().at(seat.Pomble()->PombleType());
        // A blob is compared at its full rate, so one in a later seat can lower the result.
        if (rate > _accumulatedEnergyAccelerator) {
            const bool isBlob = !seat.Pomble()->IsAdult();
            _accumulatedEnergyAccelerator = isBlob ? rate * _blobEnergyGainModifier : rate;
        }
    }
}

void ToyBase::ResetBaseState(CharControllerBase& character, Seconds delay) {
    // Closes the wait of an earlier leaver before a new one begins. With no delay the finishing
    // handler runs within this call, so the state is settled on return.
    FinishUnoccupancySequence();
    DrainAccumulatedEnergy();
    ResetEnergyMultiplier();
    if (delay > 0) {
        BeginUnoccupancySequence(character, delay);
    } else {
        OnUnoccupancySequenceFinished(&character);
    }
}

void ToyBase::DrainAccumulatedEnergy() {
    // Without this check an already empty meter would pulse and flash at each step of play.
    if (_accumulatedEnergy > 0) {
        _accumulatedEnergy = 0;
        _energyMeter.UpdateVisuals(0);
    }
}

void ToyBase::ToggleEnergyMeter(bool on) {
    // Only real changes are passed on, because EnergyMeter::Toggle kills the dial's running tween
    // even when the state stays the same.
    if (!_isEnergyMeterDisabled && _energyMeter.IsShown() != on) {
        _energyMeter.Toggle(on);
    }
}

} // namespace lumbrook::hub
