#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Leaps to the character's jump target.
class JumpState : public CharStateBase {
public:
    static constexpr CharAnimations JumpAnim = CharAnimations::JumpFrontNoShadow;
    static constexpr CharAnimations InAir01Anim = CharAnimations::InAir01;

    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;

private:
    engine::Seconds _time = 0;
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{0};
};

/// Leaps from a seat to the nearest free ground.
class JumpOutOfToyState final : public JumpState {
public:
    using JumpState::JumpState;

    void Enter() override;
};

} // namespace lumbrook::hub
