#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Stands, now and then thinks of something, and after a while wanders off. A character with an intention only stands.
class IdleState final : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    static constexpr engine::Seconds THINK_COOLDOWN = 5;

    bool TryLeaveNonWalkableCell();
    void TryThink();
    void OnIdleEnd();

    engine::Seconds _idleTimer = 0;
    engine::Seconds _thinkTimer = THINK_COOLDOWN;
    int _walkSkips = 0;
    bool _isLeavingCell = false;
};

} // namespace lumbrook::hub
