#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// What every state of a character works with.
class CharStateBase : public IState {
public:
    CharStateBase(CharControllerBase& character, IGridSystem& gridSystem)
        : _character(character), _animator(character.Animator()), _gridSystem(gridSystem) {}

protected:
    /// The skeleton's node, which is lifted while the character's own stays on the ground.
    engine::Node& Body() const { return _animator.SpineRenderer().GetNode(); }
    void SetBodyHeight(float height) const { Body().SetLocalPosition({0, height, 0}); }

    CharControllerBase& _character;
    CharSpineAnimator& _animator;
    IGridSystem& _gridSystem;
};

} // namespace lumbrook::hub
