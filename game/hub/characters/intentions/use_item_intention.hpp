#pragma once

#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

class OccupiableObject;

/// Reserves a toy or a seat, walks up to it, jumps in, and stays for a while.
class UseItemIntention final : public IntentionBase<engine::Ref<OccupiableObject>> {
public:
    static constexpr engine::Seconds MAX_TIME_IN_TOY = 60;
    static constexpr float MIN_DISTANCE = 0.8F;
    static constexpr engine::Seconds MIN_TIME_IN_TOY = 30;

    using IntentionBase::IntentionBase;

    void Start() override;
    void Update() override;
    void End() override;
    void OnStateChange(IState* currentState, IState* newState) override;
    /// A fresh stay, as when the player taps the toy.
    void ResetToyTime();

private:
    void OnSeated();
    void Approach();
    void JumpIn();
    void TakeSeat();

    engine::Vec3 _posAtToy{0};
    bool _isInToy = false;
    engine::Seconds _timeInToy = 0;
};

} // namespace lumbrook::hub
