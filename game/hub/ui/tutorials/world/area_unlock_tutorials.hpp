#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/ui/tutorials/tutorial_base.hpp"

namespace lumbrook::hub {

class CapsuleSpot;
class UIManager;

/// Hands out an area's starter set on the first visit: a toy, and capsules of which the first is ready as soon as it
/// lands. It shows nothing and is never the active tutorial.
class AreaUnlockTutorialBase : public TutorialBase {
public:
    static constexpr int TIMER_ADJUSTMENT_TIME = 3600;

    /// `capsuleSpots`: the house's first spots, where the starter capsules land.
    explicit AreaUnlockTutorialBase(std::vector<CapsuleSpot*> capsuleSpots) : capsuleSpots(std::move(capsuleSpots)) {}

    HubTutorials Tutorial() const final { return HubTutorials::AreaUnlock; }
    TutorialExecutionType Type() const final { return TutorialExecutionType::HubSpecific; }
    bool CanExecute() final { return true; }
    bool TryExecute(bool canActivate) final;
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const final { return true; }
    void TutorialIsAlreadyCompleted() final {}

protected:
    virtual std::vector<PombleType> CapsulesToSpawn() const = 0;
    virtual std::vector<ToyType> ToysToUnlock() const = 0;
    virtual void CustomExecute() {}

private:
    void GrantStarterSet();
    /// True once the set has arrived.
    bool SkipLandedCapsules() const;

    bool isDataInitialized = false;
    const std::vector<CapsuleSpot*> capsuleSpots;
};

class HomeAreaUnlockTutorial final : public AreaUnlockTutorialBase {
public:
    using AreaUnlockTutorialBase::AreaUnlockTutorialBase;

private:
    std::vector<PombleType> CapsulesToSpawn() const override {
        return {PombleType::PinkyHeart, PombleType::PinkyHeart};
    }
    std::vector<ToyType> ToysToUnlock() const override { return {ToyType::Cactus}; }
};

/// One capsule makes no pair, so the Yard also gives energy to win another.
class YardAreaUnlockTutorial final : public AreaUnlockTutorialBase {
public:
    static constexpr int ENERGY_GAIN = 2;

    YardAreaUnlockTutorial(std::vector<CapsuleSpot*> capsuleSpots, UIManager& uiManager)
        : AreaUnlockTutorialBase(std::move(capsuleSpots)), uiManager(uiManager) {}

private:
    std::vector<PombleType> CapsulesToSpawn() const override { return {PombleType::Cloudy}; }
    std::vector<ToyType> ToysToUnlock() const override { return {ToyType::Spinner}; }
    void CustomExecute() override;

    UIManager& uiManager;
};

class BeachAreaUnlockTutorial final : public AreaUnlockTutorialBase {
public:
    using AreaUnlockTutorialBase::AreaUnlockTutorialBase;

private:
    std::vector<PombleType> CapsulesToSpawn() const override { return {PombleType::Wavie, PombleType::Wavie}; }
    std::vector<ToyType> ToysToUnlock() const override { return {ToyType::Hammock}; }
};

} // namespace lumbrook::hub
