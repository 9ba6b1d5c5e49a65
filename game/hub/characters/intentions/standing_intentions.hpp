#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// Having no plans. Coming to it ends a walk or a talk.
class NoneIntention final : public IIntention {
public:
    using IIntention::IIntention;

    void Start() override {
        IIntention::Start();
        if (_character.IsIdle() || _character.IsWalking() || _character.IsTalking()) {
            _character.ChangeState(CharState::Idle);
        }
    }
};

/// Stops on the spot and stays there.
class HoldCurrentPositionIntention final : public IIntention {
public:
    using IIntention::IIntention;

    void Start() override {
        IIntention::Start();
        _character.ChangeState(CharState::Idle);
    }
};

} // namespace lumbrook::hub
