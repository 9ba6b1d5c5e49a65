#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Leaps to the character's jump target.
class JumpState : public CharStateBase {
public:
    static constexpr float HEIGHT = 2;
    static constexpr engine::Seconds JUMP_TIME = 1;
    static constexpr CharAnimations JumpAnim = CharAnimations::JumpFrontNoShadow;
    static constexpr CharAnimations InAir01Anim = CharAnimations::InAir01;

    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;

protected:
    /// Where the leap ends.
    void StartJump(engine::Vec3 endPos);
    /// When the leap is over, before the character stands again.
    virtual void OnLanded() {}

    engine::Seconds _time = 0;
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{0};
};

/// Leaps from a seat to the nearest free ground.
class JumpOutOfToyState final : public JumpState {
public:
    JumpOutOfToyState(CharControllerBase& character, IGridSystem& gridSystem)
        : JumpState(character), _gridSystem(gridSystem) {}

    void Enter() override;

private:
    void OnLanded() override;

    IGridSystem& _gridSystem;
};

} // namespace lumbrook::hub
