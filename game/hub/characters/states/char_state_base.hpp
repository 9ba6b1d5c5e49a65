#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// What every state of a character works with.
class CharStateBase : public IState {
public:
    explicit CharStateBase(CharControllerBase& character) : _character(character), _animator(character.Animator()) {}

protected:
    /// The skeleton's node, which is lifted while the character's own stays on the ground.
    engine::Node& Body() const { return _animator.SpineRenderer().GetNode(); }
    void SetBodyHeight(float height) const { Body().SetLocalPosition({0, height, 0}); }

    CharControllerBase& _character;
    CharSpineAnimator& _animator;
};

/// A state that finds its way over the area's grid.
class CharGridStateBase : public CharStateBase {
public:
    CharGridStateBase(CharControllerBase& character, IGridSystem& gridSystem)
        : CharStateBase(character), _gridSystem(gridSystem) {}

protected:
    IGridSystem& _gridSystem;
};

} // namespace lumbrook::hub
