/*
 * Adds the adult's walk state to the shared character controller and leaves all other setup to the
 * base.
 */
#include "game/hub/characters/char_controller.hpp"

#include "game/hub/characters/states/walk_state.hpp"

namespace lumbrook::hub {

void CharController::Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
                          OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                          IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
                          const bubbles::HubData& talkBubbleData) {
    // Has to come before the base Init, which sets the initialized flag; the base registers every
    // state it needs except Walk.
    if (!IsInitialized()) {
        RegisterState(State::Walk, std::make_unique<AdultWalkState>(*this, gridSystem));
    }
    CharControllerBase::Init(pombleType, gridSystem, occupiableObjectsMediator, pomblesManager, fxManager, soundPack,
                             talkBubbleData);
}

} // namespace lumbrook::hub
