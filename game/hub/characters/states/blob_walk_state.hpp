#pragma once

#include "game/hub/characters/states/walk_state.hpp"

namespace lumbrook::hub {

/// A blob hops along its path, now and then with a somersault, and lands on each point. Running, it glides as an adult
/// does.
class BlobWalkState final : public WalkState {
public:
    static constexpr float SINGLE_JUMP_DISTANCE = 0.65F;
    /// One hop in four is a somersault.
    static constexpr std::pair RANDOM_MOVE_RANGE{0, 4};

    using WalkState::WalkState;

private:
    bool IsWalkEnded() const override;
    bool IsWalkPartEnded() const override;
    void OnWalkStart() override;
    void OnWalk() override;
    void OnWalkPartEnd() override;
    void JumpAndUpdateNextPosition();
    /// Running, it glides.
    bool IsHopping() const;

    bool _endAfterNextJump = true;
    /// The hop lasts as long as its animation.
    engine::TrackEntry _moveTrack;
    engine::Vec3 _currentJumpStartPos{0};
    engine::Vec3 _currentJumpEndPos{0};
    engine::Ease _dragReturnEase = engine::Ease::InOutCubic;
    CharAnimations _defaultCurrentDirectionMove = CharAnimations::RightWalk;
    CharAnimations _alternativeCurrentDirectionMove = CharAnimations::RotateRight;
};

} // namespace lumbrook::hub
