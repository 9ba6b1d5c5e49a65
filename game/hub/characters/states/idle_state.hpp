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
    /// Counts a skip of the walk that is due, and forces the walk after a few. `ignoreRandom` always asks the area
    /// whether it may walk, where one skip in two is otherwise counted anyway.
    void OnIdleEnd(bool ignoreRandom);

private:
    static constexpr engine::Seconds THINK_COOLDOWN = 5;

    /// Where it stands: on a cell of its own, on one that another is on the way to, or on one where another stands.
    enum class Footing { Own, Reserved, Taken };

    /// Reserves the cell that it stands on, unless another holds it.
    Footing HoldCellUnderFoot();
    /// Off a cell that another holds, or off one where nobody may stand.
    bool TryLeaveCell(bool isCellTaken);
    bool TryStepAside();
    void TryThink();

    engine::Seconds _idleTimer = 0;
    engine::Seconds _thinkTimer = THINK_COOLDOWN;
    int _walkSkips = 0;
    bool _isLeavingCell = false;
};

} // namespace lumbrook::hub
