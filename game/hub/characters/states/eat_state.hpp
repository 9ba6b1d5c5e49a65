/*
 * Declares a timed state that keeps its elapsed time, its length and the running sound between
 * frames.
 */
#pragma once

#include "game/foundation/sound/customizable_sound.hpp"
#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Eats the food that its skin shows, standing.
class EatState final : public CharStateBase {
public:
    EatState(CharControllerBase& character, const CharacterSoundsPackData& charSoundsPack)
        : CharStateBase(character), _charSoundsPack(charSoundsPack) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    engine::Seconds _time = 0;
    // Set anew by each Enter from the track that it plays.
    engine::Seconds _stateDuration = 0;
    // Kept so that Exit can stop it.
    std::shared_ptr<CustomizableSound> _eatSound;
    const CharacterSoundsPackData& _charSoundsPack;
};

} // namespace lumbrook::hub
