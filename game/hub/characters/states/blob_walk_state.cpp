#include "game/hub/characters/states/blob_walk_state.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float SINGLE_JUMP_DISTANCE = 0.65F;
constexpr float LAST_JUMP_DISTANCE = 1.5F * SINGLE_JUMP_DISTANCE;
/// One hop in four is a somersault.
constexpr std::pair RANDOM_MOVE_RANGE{0, 4};

} // namespace

void BlobWalkState::OnWalkStart() {
    _isHopping = _character.CurrentWalkType() == CharControllerBase::WalkType::Normal;
    if (_isHopping) {
        _endAfterNextJump = false;
        JumpAndUpdateNextPosition();
    } else {
        UpdateDurationAndAnimation(true);
    }
}

void BlobWalkState::OnWalk() {
    if (!_isHopping) {
        UpdateCharacterPosition();
        return;
    }
    const Seconds length = _moveTrack.Duration();
    const float progress = length > 0 ? Evaluate(_dragReturnEase, _moveTrack.TrackTime() / length) : 1;
    _character.SetPosition(Lerp(_currentJumpStartPos, _currentJumpEndPos, std::clamp(progress, 0.0F, 1.0F)));
    if (_moveTrack.IsComplete() && !_endAfterNextJump) {
        JumpAndUpdateNextPosition();
    }
}

bool BlobWalkState::IsWalkPartEnded() const {
    return _isHopping ? _endAfterNextJump && _moveTrack.IsComplete() : Duration() <= CurrentMoveTime();
}

bool BlobWalkState::IsWalkEnded() const {
    return IsWalkPartEnded() && CurrentMoveIndex() >= MovePath().size();
}

void BlobWalkState::OnWalkPartEnd() {
    _endAfterNextJump = false;
    SetCurrentMoveIndex(CurrentMoveIndex() + 1);
    if (!_isHopping && IsMovePathIncomplete()) {
        UpdateDurationAndAnimation(false);
    }
}

void BlobWalkState::JumpAndUpdateNextPosition() {
    _currentJumpStartPos = _character.Position();
    _currentJumpEndPos = _currentJumpStartPos;
    if (!IsMovePathIncomplete()) {
        _endAfterNextJump = true;
        return;
    }
    CharAnimations animation = _character.GetCurrentWalkAnim(SegmentDirection());
    _dragReturnEase = Ease::InOutCubic;
    if (glm::distance(_currentJumpStartPos, SegmentEnd()) < LAST_JUMP_DISTANCE) {
        _endAfterNextJump = true;
        _currentJumpEndPos = SegmentEnd();
    } else {
        if (Random::Range(RANDOM_MOVE_RANGE.first, RANDOM_MOVE_RANGE.second) == 0) {
            animation =
                SegmentDirection() == Directions::Left ? CharAnimations::RotateLeft : CharAnimations::RotateRight;
            _dragReturnEase = Ease::OutCubic;
        }
        _currentJumpEndPos = MoveTowards(_currentJumpStartPos, SegmentEnd(), SINGLE_JUMP_DISTANCE);
    }
    _animator.FadeOutBody();
    _moveTrack = _animator.PlayAnimation(animation);
}

} // namespace lumbrook::hub
