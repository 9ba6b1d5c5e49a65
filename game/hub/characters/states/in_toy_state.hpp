#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Sits in a toy or on a seat. Without an intention to end the stay, it leaves a while after the battery is full.
class InToyState final : public CharStateBase {
public:
    static constexpr engine::Seconds MIN_TIME_IN_TOY = 5;
    static constexpr engine::Seconds MAX_TIME_IN_TOY = 15;

    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    /// Starts the wait before it leaves.
    void ReadyToLeave();

private:
    void ResetToyTime();

    bool _readyToLeave = false;
    engine::Seconds _timeInToy = 0;
};

} // namespace lumbrook::hub
