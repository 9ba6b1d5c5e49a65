#include "game/hub/characters/states/blob_walk_state.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float SINGLE_JUMP_DISTANCE = 0.65F;
constexpr float LAST_JUMP_DISTANCE = 1.5F * SINGLE_JUMP_DISTANCE;
constexpr float SOMERSAULT_CHANCE = 0.25F;

} // namespace

void BlobWalkState::StartSegment(bool isFirst) {
    if (isFirst) {
        _isHopping = _character.CurrentWalkType() == CharControllerBase::WalkType::Normal;
    }
    if (_isHopping) {
        JumpAndUpdateNextPosition();
    } else {
        WalkState::StartSegment(isFirst);
    }
}

bool BlobWalkState::FollowSegment() {
    if (!_isHopping) {
        return WalkState::FollowSegment();
    }
    if (!_moveTrack.IsComplete()) {
        const float progress = Evaluate(_jumpEase, _moveTrack.TrackTime() / _moveTrack.Duration());
        _character.SetPosition(Lerp(_currentJumpStartPos, _currentJumpEndPos, progress));
        return false;
    }
    _character.SetPosition(_currentJumpEndPos);
    if (_endAfterNextJump) {
        return true;
    }
    JumpAndUpdateNextPosition();
    return false;
}

void BlobWalkState::JumpAndUpdateNextPosition() {
    _currentJumpStartPos = _character.Position();
    _endAfterNextJump = glm::distance(_currentJumpStartPos, SegmentEnd()) < LAST_JUMP_DISTANCE;
    _currentJumpEndPos =
        _endAfterNextJump ? SegmentEnd() : MoveTowards(_currentJumpStartPos, SegmentEnd(), SINGLE_JUMP_DISTANCE);

    CharAnimations animation = _character.GetCurrentWalkAnim(SegmentDirection());
    _jumpEase = Ease::InOutCubic;
    if (!_endAfterNextJump && Random::Chance(SOMERSAULT_CHANCE)) {
        animation = SegmentDirection() == Directions::Left ? CharAnimations::RotateLeft : CharAnimations::RotateRight;
        _jumpEase = Ease::OutCubic;
    }
    _animator.FadeOutBody();
    _moveTrack = _animator.PlayAnimation(animation);
}

} // namespace lumbrook::hub
