#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// Waits for a dragged partner, and jumps for joy while it is held over this character. The value is where it waits.
/// One that sat in a toy waits there, and plays on afterwards.
class MergeIntention final : public IntentionBase<engine::Vec3> {
public:
    static constexpr float MIN_DISTANCE = 0.4F;

    using IntentionBase::IntentionBase;

    /// Eager while the heart shows.
    CharAnimations CurrentIdleAnim() const;

    void Start() override;
    void End() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    void OnIdle();
    void OnOverlapStarted();
    void OnOverlapEnded();
    bool TryWalkToOpenGround();

    bool _isWalking = false;
    CharState _startingState = CharState::Idle;
    engine::Ref<OccupiableObject> _occupiedObject;
};

} // namespace lumbrook::hub
