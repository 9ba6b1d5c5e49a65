/*
 * Moves a blob along its path in hops while the walk type is Normal, and hands the other types to
 * the base class's timed movement. Each hop is lerped over the progress of its own animation
 * track, and OnWalk starts the next once that track completes. _endAfterNextJump marks the hop
 * that ends a segment: it holds back further hops until OnWalkPartEnd has moved on to the next
 * point.
 */
#include "game/hub/characters/states/blob_walk_state.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float LAST_JUMP_DISTANCE = 1.5F * BlobWalkState::SINGLE_JUMP_DISTANCE;

} // namespace

bool BlobWalkState::IsHopping() const {
    return Character().CurrentWalkType() == CharControllerBase::WalkType::Normal;
}

void BlobWalkState::OnWalkStart() {
    if (IsHopping()) {
        _endAfterNextJump = false;
        JumpAndUpdateNextPosition();
    } else {
        UpdateDurationAndAnimation(true);
    }
}

void BlobWalkState::OnWalk() {
    if (!IsHopping()) {
        UpdateCharacterPosition();
        return;
    }
    const Seconds length = _moveTrack.Duration();
    // A track of zero length counts as finished, which avoids the division and puts the blob at
    // the hop's end.
    const float progress = length > 0 ? Evaluate(_dragReturnEase, _moveTrack.TrackTime() / length) : 1;
    Character().SetPosition(Lerp(_currentJumpStartPos, _currentJumpEndPos, std::clamp(progress, 0.0F, 1.0F)));
    if (_moveTrack.IsComplete() && !_endAfterNextJump) {
        JumpAndUpdateNextPosition();
    }
}

bool BlobWalkState::IsWalkPartEnded() const {
    return IsHopping() ? _endAfterNextJump && _moveTrack.IsComplete() : Duration() <= CurrentMoveTime();
}

bool BlobWalkState::IsWalkEnded() const {
    return IsWalkPartEnded() && CurrentMoveIndex() >= MovePath().size();
}

void BlobWalkState::OnWalkPartEnd() {
    // With the flag cleared and the track complete, the next OnWalk starts hopping along the new
    // segment. Gliding has no such trigger, so its next segment is set up here.
    _endAfterNextJump = false;
    SetCurrentMoveIndex(CurrentMoveIndex() + 1);
    if (!IsHopping() && IsMovePathIncomplete()) {
        UpdateDurationAndAnimation(false);
    }
}

void BlobWalkState::JumpAndUpdateNextPosition() {
    _currentJumpStartPos = Character().Position();
    // Start and end coincide until a hop is chosen, so with no path left OnWalk holds the blob
    // where it is. The flag set below then lets the walk end without a new animation.
    _currentJumpEndPos = _currentJumpStartPos;
    if (!IsMovePathIncomplete()) {
        _endAfterNextJump = true;
        return;
    }
    _defaultCurrentDirectionMove = Character().GetCurrentWalkAnim(SegmentDirection());
    _alternativeCurrentDirectionMove =
        SegmentDirection() == Directions::Left ? CharAnimations::RotateLeft : CharAnimations::RotateRight;
    CharAnimations animation = _defaultCurrentDirectionMove;
    _dragReturnEase = Ease::InOutCubic;
    if (glm::distance(_currentJumpStartPos, SegmentEnd()) < LAST_JUMP_DISTANCE) {
        _endAfterNextJump = true;
        _currentJumpEndPos = SegmentEnd();
    } else {
        if (Random::Range(RANDOM_MOVE_RANGE.first, RANDOM_MOVE_RANGE.second) == 0) {
            animation = _alternativeCurrentDirectionMove;
            _dragReturnEase = Ease::OutCubic;
        }
        _currentJumpEndPos = MoveTowards(_currentJumpStartPos, SegmentEnd(), SINGLE_JUMP_DISTANCE);
    }
    _animator.FadeOutBody();
    _moveTrack = _animator.PlayAnimation(animation);
}

} // namespace lumbrook::hub
