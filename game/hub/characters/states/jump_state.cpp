/*
 * Carries the character along a one-second parabola and then returns it to Idle. JumpOutOfToyState
 * shares the flight but picks its own landing cell.
 */
#include "game/hub/characters/states/jump_state.hpp"

#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

void JumpState::Enter() {
    if (!_character.TargetJumpPos()) {
        _character.ChangeState(CharState::Idle);
        // The switch to Idle has already happened inside this call, so going on would start jump
        // animations over it.
        return;
    }
    StartJump(*_character.TargetJumpPos());
}

void JumpState::StartJump(Vec3 endPos) {
    _startPos = _character.Position();
    _endPos = endPos;
    _animator.FadeOutBody();
    _animator.PlayAnimation(JumpAnim);
    _animator.QueueLoop(InAir01Anim);
    _time = 0;
}

void JumpState::Execute() {
    if (_time < JUMP_TIME) {
        _time += Time::Delta();
        // The arc does not stop at the landing point by itself: past the end it would carry it beyond, and under the
        // ground.
        _character.SetPosition(MathHelper::Parabola(_startPos, _endPos, HEIGHT, std::min(_time / JUMP_TIME, 1.0F)));
        return;
    }
    OnLanded();
    _character.ChangeState(CharState::Idle);
}

void JumpOutOfToyState::Enter() {
    const Vec2i landing = _gridSystem.GetNearestEmptyCellPosition(_gridSystem.GetCellPosition(_character.Position()),
                                                                  CellType::Walkable | CellType::Restricted);
    const Vec3 endPos = _gridSystem.GetWorldPosition(landing);
    // JumpState::Enter is not called here, so the target is recorded by hand.
    _character.SetTargetJumpPos(endPos);
    StartJump(endPos);
}

void JumpOutOfToyState::OnLanded() {
    _character.SetPosition(_endPos);
}

} // namespace lumbrook::hub
