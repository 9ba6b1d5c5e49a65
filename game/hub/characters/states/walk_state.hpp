#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Finds a path to the character's target, or to a random place, and follows it segment by segment. The kind of
/// walker says how a segment is covered and when it is done.
class WalkState : public CharGridStateBase {
public:
    /// Of a walk to a random place.
    static constexpr engine::Vec2 MIN_MAX_WALK_DISTANCE{2, 18};

    using CharGridStateBase::CharGridStateBase;

    CharControllerBase& Character() const { return _character; }

    void Enter() override;
    void Execute() override;
    void Exit() override;

    /// Follows `path`, reserving its end.
    void StartWalk(std::vector<engine::Vec3> path, engine::Vec2i targetGridPos);
    /// Toward the character's target, or a random one if it has none. Every path ends on a cell where nobody stands.
    /// Finding none, the character stays where it is and gives up its intention.
    bool TrySetWalkStatePath(bool toEmptyPos);
    /// Times the segment that begins at the current point, and starts its walk animation if it has changed.
    void UpdateDurationAndAnimation(bool hasStartedWalking);
    /// Moves along the segment by the frame's time.
    void UpdateCharacterPosition();
    /// Measures the current segment; gives how much deeper it goes, which costs extra time.
    float UpdateMoveDistance();

protected:
    virtual bool IsWalkEnded() const = 0;
    virtual bool IsWalkPartEnded() const = 0;
    virtual void OnWalkStart() = 0;
    virtual void OnWalk() = 0;
    virtual void OnWalkPartEnd() = 0;

    const std::vector<engine::Vec3>& MovePath() const { return _movePath; }
    /// The segment runs from this point to the next.
    std::size_t CurrentMoveIndex() const { return _currentMoveIndex; }
    void SetCurrentMoveIndex(std::size_t index) { _currentMoveIndex = index; }
    bool IsMovePathIncomplete() const { return _currentMoveIndex + 1 < _movePath.size(); }
    engine::Vec3 StartWalkPos() const { return _startWalkPos; }
    engine::Vec3 EndWalkPos() const { return _endWalkPos; }
    engine::Seconds Duration() const { return _duration; }
    engine::Seconds CurrentMoveTime() const { return _currentMoveTime; }
    float Distance() const { return _distance; }
    engine::Vec3 SegmentStart() const { return _movePath[_currentMoveIndex]; }
    engine::Vec3 SegmentEnd() const { return _movePath[_currentMoveIndex + 1]; }
    Directions SegmentDirection() const;

private:
    /// None if there is no free cell to go to.
    std::optional<engine::Vec3> FindRandomTarget() const;
    std::optional<GridPath> FindPath(std::optional<engine::Vec2i> currentCell, bool toEmptyPos,
                                     const WalkRules& rules) const;
    void OnNewGridGenerated();

    std::vector<engine::Vec3> _movePath;
    std::size_t _currentMoveIndex = 0;
    engine::Vec3 _startWalkPos{0};
    engine::Vec3 _endWalkPos{0};
    engine::Seconds _duration = 0;
    engine::Seconds _currentMoveTime = 0;
    float _distance = 0;
    CharAnimations _currentMoveAnimation = CharAnimations::Idle;
    /// False while the walk may still be cut short.
    bool _hasEndedWalking = false;
};

/// Adults stride along each segment at an even pace.
class AdultWalkState final : public WalkState {
public:
    using WalkState::WalkState;

private:
    bool IsWalkEnded() const override;
    bool IsWalkPartEnded() const override;
    void OnWalkStart() override;
    void OnWalk() override;
    void OnWalkPartEnd() override;
};

} // namespace lumbrook::hub
