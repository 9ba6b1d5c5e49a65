#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Finds a path to the character's target, or to a random place, and follows it segment by segment at an even pace.
class WalkState : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;
    void Exit() override;

protected:
    virtual void StartSegment(bool isFirst);
    /// Moves for one frame; true once the segment's end is reached.
    virtual bool FollowSegment();

    engine::Vec3 SegmentStart() const { return _movePath[_currentMoveIndex]; }
    engine::Vec3 SegmentEnd() const { return _movePath[_currentMoveIndex + 1]; }
    Directions SegmentDirection() const;

private:
    /// None if there is no free cell to go to.
    std::optional<engine::Vec3> FindRandomTarget() const;
    std::optional<GridPath> FindPath(const WalkRules& rules) const;
    void StartWalk(GridPath path);
    void GiveUp();
    void OnNewGridGenerated();
    bool IsMovePathIncomplete() const { return _currentMoveIndex + 1 < _movePath.size(); }

    std::vector<engine::Vec3> _movePath;
    std::size_t _currentMoveIndex = 0;
    engine::Seconds _duration = 0;
    engine::Seconds _currentMoveTime = 0;
    CharAnimations _currentMoveAnimation = CharAnimations::Idle;
    /// False while the walk may still be cut short.
    bool _hasEndedWalking = false;
};

/// Adults walk with no gait of their own.
using AdultWalkState = WalkState;

} // namespace lumbrook::hub
