#include "game/hub/characters/states/walk_state.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float WALK_LIMIT_ANGLE = 70;
constexpr float ADULT_RUN_FACTOR = 2;
constexpr float BLOB_RUN_FACTOR = 5;
/// Walking into the depth takes three times as long as walking sideways.
constexpr float EXTRA_DEPTH_COST = 2;

} // namespace

void WalkState::Enter() {
    _hasEndedWalking = false;
    _gridSystem.NewGridGenerated.Subscribe(this, &WalkState::OnNewGridGenerated);
    Character().TryRemoveFromAreaGrid();
    // One that gives up its intention is already made idle by that; a second entry would draw its idle time again.
    const bool hadIntention = Character().HasIntention();
    if (!TrySetWalkStatePath(true) && !hadIntention) {
        Character().ChangeState(CharState::Idle);
    }
}

void WalkState::Execute() {
    OnWalk();
    if (IsWalkEnded()) {
        _hasEndedWalking = true;
        _animator.FadeOut(CharAnimationTracks::Movement);
        Character().ChangeState(CharState::Idle);
    } else if (IsWalkPartEnded()) {
        OnWalkPartEnd();
    }
}

void WalkState::Exit() {
    if (!_hasEndedWalking) {
        // Stopped in mid-stride, the legs would otherwise keep the last pose of the walk.
        _animator.ClearTrackAndResetPose(CharAnimationTracks::Movement);
        _animator.FadeOut(CharAnimationTracks::Movement);
    }
    Character().MarkOwnCell(false);
    _gridSystem.NewGridGenerated.Unsubscribe(this);
}

bool WalkState::TrySetWalkStatePath(bool toEmptyPos) {
    WalkRules rules = Character().CurrentWalkRules();
    if (!Character().TargetPos()) {
        Character().SetTargetPos(FindRandomTarget());
        // A wander may start anywhere, also where it was walled in: without it, one boxed in by those standing beside
        // it would wait for as long as they stand.
        rules.maySqueezePast = true;
    }
    if (std::optional<GridPath> path =
            FindPath(_gridSystem.GetCellPosition(Character().Position()), toEmptyPos, rules)) {
        StartWalk(std::move(path->points), path->targetCell);
        return true;
    }
    const auto text = [](Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); };
    Log::Info("could not set path {}, current pos:{} target:{}", Character().GetNode().Name(),
              text(Character().Position()), Character().TargetPos() ? text(*Character().TargetPos()) : "none");
    Character().SetTargetPos({});
    _movePath.clear();
    // It stays where it stands, and holds that place like anyone who stands, so that nobody is sent onto it.
    const Vec2i here = _gridSystem.GetCellPosition(Character().Position());
    if (const Cell* cell = _gridSystem.TryGetCell(here); cell && !cell->isOccupied) {
        Character().SetTargetGridPos(here);
    }
    // Last: giving up the intention makes it idle, which may send it off on a walk whose target and path the lines
    // above would wipe.
    Character().SetCurrentIntention(IntentionType::None);
    return false;
}

void WalkState::StartWalk(std::vector<Vec3> path, Vec2i targetGridPos) {
    Character().SetTargetGridPos(targetGridPos);
    _startWalkPos = Character().Position();
    _endWalkPos = path.empty() ? _startWalkPos : path.back();
    _movePath = std::move(path);
    _currentMoveIndex = 0;
    // A path of one point has no length, whatever the last one had.
    _distance = 0;
    UpdateMoveDistance();
    OnWalkStart();
}

float WalkState::UpdateMoveDistance() {
    if (!IsMovePathIncomplete()) {
        return 0;
    }
    _distance = glm::distance(SegmentStart(), SegmentEnd());
    return std::abs(SegmentEnd().z) - std::abs(SegmentStart().z);
}

void WalkState::UpdateDurationAndAnimation(bool hasStartedWalking) {
    float speed = Character().MoveSpeed();
    const float depth = UpdateMoveDistance();
    if (Character().CurrentWalkType() == CharControllerBase::WalkType::Run) {
        speed *= Character().IsAdult() ? ADULT_RUN_FACTOR : BLOB_RUN_FACTOR;
    }
    _currentMoveTime = 0;
    _duration = (EXTRA_DEPTH_COST * std::abs(depth) + _distance) / speed;
    if (!IsMovePathIncomplete()) {
        return;
    }
    const CharAnimations animation = Character().GetCurrentWalkAnim(SegmentDirection());
    if (hasStartedWalking || animation != _currentMoveAnimation) {
        _currentMoveAnimation = animation;
        _animator.FadeOutBody();
        _animator.PlayLoop(animation).SetTimeScale(Character().MoveSpeed());
    }
}

void WalkState::UpdateCharacterPosition() {
    _currentMoveTime += Time::Delta();
    if (IsMovePathIncomplete()) {
        const float progress = _duration > 0 ? std::clamp(_currentMoveTime / _duration, 0.0F, 1.0F) : 1;
        Character().SetPosition(Lerp(SegmentStart(), SegmentEnd(), progress));
    }
}

Directions WalkState::SegmentDirection() const {
    return SegmentEnd().x >= SegmentStart().x ? Directions::Right : Directions::Left;
}

std::optional<Vec3> WalkState::FindRandomTarget() const {
    const Vec3 position = Character().Position();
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

std::optional<GridPath> WalkState::FindPath(std::optional<Vec2i> currentCell, bool toEmptyPos,
                                            const WalkRules& rules) const {
    const std::optional<Vec3> target = Character().TargetPos();
    return target ? Character().Area().TryGetTargetPath(currentCell, Character().Position(), *target, toEmptyPos, rules)
                  : std::nullopt;
}

void WalkState::OnNewGridGenerated() {
    if (std::optional<GridPath> path = FindPath(Character().TargetGridPos(), true, STROLL)) {
        StartWalk(std::move(path->points), path->targetCell);
    }
}

bool AdultWalkState::IsWalkPartEnded() const {
    return Duration() <= CurrentMoveTime();
}

bool AdultWalkState::IsWalkEnded() const {
    // The index passes the last point one step at a time.
    return IsWalkPartEnded() && CurrentMoveIndex() >= MovePath().size();
}

void AdultWalkState::OnWalkStart() {
    UpdateDurationAndAnimation(true);
}

void AdultWalkState::OnWalk() {
    UpdateCharacterPosition();
}

void AdultWalkState::OnWalkPartEnd() {
    SetCurrentMoveIndex(CurrentMoveIndex() + 1);
    if (IsMovePathIncomplete()) {
        UpdateDurationAndAnimation(false);
    }
}

} // namespace lumbrook::hub
