/*
 * Declares the fall that follows a drag, with its timing and starting height.
 */
#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Falls back to the ground after a drag.
class ReturnFromDragState final : public CharStateBase {
public:
    ReturnFromDragState(CharControllerBase& character, const CharacterSoundsPackData& charSoundsPack)
        : CharStateBase(character), _charSoundsPack(charSoundsPack) {}

    void Enter() override;
    void Execute() override;

private:
    engine::Seconds _fallCurrentTime = 0;
    // Never zero after Enter, since Execute divides by it.
    engine::Seconds _fallDuration = 0;
    // Starts slowly and speeds up, as a falling body does.
    engine::Ease _dragReturnEase = engine::Ease::InQuad;
    float _dragReturnStartY = 0;
    const CharacterSoundsPackData& _charSoundsPack;
};

} // namespace lumbrook::hub
