#include "game/hub/characters/states/jump_state.hpp"

#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float HEIGHT = 2;
constexpr Seconds JUMP_TIME = 1;

} // namespace

void JumpState::Enter() {
    if (!_character.TargetJumpPos()) {
        _character.ChangeState(CharState::Idle);
        return;
    }
    _startPos = _character.Position();
    _endPos = *_character.TargetJumpPos();
    _time = 0;
    _animator.FadeOutBody();
    _animator.PlayAnimation(JumpAnim);
    _animator.QueueLoop(InAir01Anim);
}

void JumpState::Execute() {
    if (_time >= JUMP_TIME) {
        _character.ChangeState(CharState::Idle);
        return;
    }
    _time = std::min(_time + Time::Delta(), JUMP_TIME);
    _character.SetPosition(MathHelper::Parabola(_startPos, _endPos, HEIGHT, _time / JUMP_TIME));
}

void JumpOutOfToyState::Enter() {
    const Vec2i landing = _gridSystem.GetNearestEmptyCellPosition(
        _gridSystem.GetCellPosition(_character.Position()), {.cellTypes = CellType::Walkable | CellType::Restricted});
    _character.SetTargetJumpPos(_gridSystem.GetWorldPosition(landing));
    JumpState::Enter();
}

} // namespace lumbrook::hub
