#pragma once

#include "game/foundation/sound/customizable_sound.hpp"
#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Eats the food that its skin shows, standing.
class EatState final : public CharStateBase {
public:
    using CharStateBase::CharStateBase;

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    engine::Seconds _timeLeft = 0;
    CustomizableSound _eatSound;
};

} // namespace lumbrook::hub
