#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Stands, now and then thinks of something, and after a while wanders off. A character with an intention only stands.
class IdleState final : public CharGridStateBase {
public:
    static constexpr int MAX_IDLE_SKIPS = 3;
    static constexpr engine::Seconds MIN_IDLE_TIME = 1;
    static constexpr engine::Seconds MAX_IDLE_TIME = 6;
    static constexpr float THINK_BUBBLE_CHANCE = 0.2F;
    static constexpr engine::Seconds THINK_COOLDOWN = 5;

    using CharGridStateBase::CharGridStateBase;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    /// Eager while the merge hint shows.
    CharAnimations CurrentIdleAnim() const { return _character.CurrentIdleAnim(); }
    /// Counts a skip of the walk that is due, and forces the walk after a few. `ignoreRandom` always asks the area
    /// whether it may walk, where one skip in two is otherwise counted anyway.
    void OnIdleEnd(bool ignoreRandom);

private:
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
