#include "game/hub/characters/states/walk_state.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Of a walk to a random place.
constexpr Vec2 MIN_MAX_WALK_DISTANCE{2, 18};
constexpr float WALK_LIMIT_ANGLE = 70;
constexpr float ADULT_RUN_FACTOR = 2;
constexpr float BLOB_RUN_FACTOR = 5;
/// Walking into the depth takes three times as long as walking sideways.
constexpr float EXTRA_DEPTH_COST = 2;

} // namespace

void WalkState::Enter() {
    _hasEndedWalking = false;
    _gridSystem.NewGridGenerated.Subscribe(this, &WalkState::OnNewGridGenerated);
    _character.TryRemoveFromAreaGrid();
    WalkRules rules = _character.CurrentWalkRules();
    if (!_character.TargetPos()) {
        _character.SetTargetPos(FindRandomTarget());
        // A wander may start anywhere, also where it was walled in.
        rules.maySqueezePast = true;
    }
    if (std::optional<GridPath> path = FindPath(rules)) {
        StartWalk(std::move(*path));
    } else {
        GiveUp();
    }
}

void WalkState::Execute() {
    if (!IsMovePathIncomplete()) {
        _hasEndedWalking = true;
        _animator.FadeOut(CharAnimationTracks::Movement);
        _character.ChangeState(CharState::Idle);
    } else if (FollowSegment()) {
        ++_currentMoveIndex;
        if (IsMovePathIncomplete()) {
            StartSegment(false);
        }
    }
}

void WalkState::Exit() {
    if (!_hasEndedWalking) {
        // Stopped in mid-stride, the legs would otherwise keep the last pose of the walk.
        _animator.ClearTrackAndResetPose(CharAnimationTracks::Movement);
        _animator.FadeOut(CharAnimationTracks::Movement);
    }
    _character.MarkOwnCell(false);
    _gridSystem.NewGridGenerated.Unsubscribe(this);
}

void WalkState::StartSegment(bool isFirst) {
    float speed = _character.MoveSpeed();
    if (_character.CurrentWalkType() == CharControllerBase::WalkType::Run) {
        speed *= _character.IsAdult() ? ADULT_RUN_FACTOR : BLOB_RUN_FACTOR;
    }
    const Vec3 step = SegmentEnd() - SegmentStart();
    _duration = (EXTRA_DEPTH_COST * std::abs(step.z) + glm::length(step)) / speed;
    _currentMoveTime = 0;

    const CharAnimations animation = _character.GetCurrentWalkAnim(SegmentDirection());
    if (isFirst || animation != _currentMoveAnimation) {
        _currentMoveAnimation = animation;
        _animator.FadeOutBody();
        _animator.PlayLoop(animation).SetTimeScale(_character.MoveSpeed());
    }
}

bool WalkState::FollowSegment() {
    _currentMoveTime += Time::Delta();
    const bool hasArrived = _currentMoveTime >= _duration;
    _character.SetPosition(hasArrived ? SegmentEnd()
                                      : Lerp(SegmentStart(), SegmentEnd(), _currentMoveTime / _duration));
    return hasArrived;
}

Directions WalkState::SegmentDirection() const {
    return SegmentEnd().x >= SegmentStart().x ? Directions::Right : Directions::Left;
}

std::optional<Vec3> WalkState::FindRandomTarget() const {
    const Vec3 position = _character.Position();
    // Finding nothing free, which happens to one that looks off the edge of the area, the grid answers its first
    // cell. All who tried would crowd there, so such a one turns back toward the middle instead.
    const Directions inward = position.x > 0 ? Directions::Left : Directions::Right;
    for (const std::optional<Directions> direction : {std::optional<Directions>(), std::optional(inward)}) {
        const Vec2i cell = _gridSystem.GetRandomNonRestrictedCellPositionLimitAngle(
            position, MIN_MAX_WALK_DISTANCE.x, MIN_MAX_WALK_DISTANCE.y, WALK_LIMIT_ANGLE, direction,
            CellType::Walkable);
        if (const Cell* target = _gridSystem.TryGetCell(cell); target && target->IsFree(CellType::Walkable)) {
            return _gridSystem.GetWorldPosition(cell);
        }
    }
    return std::nullopt;
}

std::optional<GridPath> WalkState::FindPath(const WalkRules& rules) const {
    const std::optional<Vec3> target = _character.TargetPos();
    return target ? _character.Area().TryGetTargetPath(_character.Position(), *target, rules) : std::nullopt;
}

void WalkState::StartWalk(GridPath path) {
    _character.SetTargetGridPos(path.targetCell);
    _movePath = std::move(path.points);
    _currentMoveIndex = 0;
    if (IsMovePathIncomplete()) {
        StartSegment(true);
    }
}

void WalkState::GiveUp() {
    const auto text = [](Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); };
    Log::Info("could not set path {}, current pos:{} target:{}", _character.GetNode().Name(),
              text(_character.Position()), _character.TargetPos() ? text(*_character.TargetPos()) : "none");
    _character.SetTargetPos({});
    _movePath.clear();
    // It stays where it stands, and holds that place like anyone who stands, so that nobody is sent onto it.
    const Vec2i here = _gridSystem.GetCellPosition(_character.Position());
    if (const Cell* cell = _gridSystem.TryGetCell(here); cell && !cell->isOccupied) {
        _character.SetTargetGridPos(here);
    }
    if (_character.HasIntention()) {
        // Losing its intention makes a walking character idle.
        _character.SetCurrentIntention(IntentionType::None);
    } else {
        _character.ChangeState(CharState::Idle);
    }
}

void WalkState::OnNewGridGenerated() {
    if (std::optional<GridPath> path = FindPath(STROLL)) {
        StartWalk(std::move(*path));
    }
}

} // namespace lumbrook::hub
