#pragma once

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

/// Having no plans. Coming to it ends a walk or a talk. Its value is always true.
class NoneIntention final : public IntentionBase<bool> {
public:
    using IntentionBase::IntentionBase;

    void Start() override {
        IntentionBase::Start();
        if (_character.IsIdle() || _character.IsWalking() || _character.IsTalking()) {
            _character.ChangeState(CharState::Idle);
        }
    }
};

/// Stops on the spot and stays there. Its value is not used.
class HoldCurrentPositionIntention final : public IntentionBase<engine::Vec3> {
public:
    using IntentionBase::IntentionBase;

    void Start() override {
        IntentionBase::Start();
        _character.ChangeState(CharState::Idle);
    }
};

} // namespace lumbrook::hub
