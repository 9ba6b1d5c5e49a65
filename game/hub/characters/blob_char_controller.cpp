/*
 * Adds to the shared character controller what a blob does differently: its own walk state and its
 * choice of walk animations. Init registers that state and then leaves the rest to the base.
 */
#include "game/hub/characters/blob_char_controller.hpp"

#include "game/hub/characters/states/blob_walk_state.hpp"

namespace lumbrook::hub {

// Only running is told apart; with a broom or duster walk type a blob still gets the plain walk.
CharAnimations BlobCharController::GetCurrentWalkAnim(Directions direction) const {
    const bool isLeft = direction == Directions::Left;
    if (CurrentWalkType() == WalkType::Run) {
        return isLeft ? CharAnimations::LeftRun : CharAnimations::RightRun;
    }
    return isLeft ? CharAnimations::LeftWalk : CharAnimations::RightWalk;
}

void BlobCharController::Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
                              OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                              IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
                              const bubbles::HubData& talkBubbleData) {
    // Once per object: a reused one keeps the walk state it has.
    if (!IsInitialized()) {
        RegisterState(State::Walk, std::make_unique<BlobWalkState>(*this, gridSystem));
    }
    CharControllerBase::Init(pombleType, gridSystem, occupiableObjectsMediator, pomblesManager, fxManager, soundPack,
                             talkBubbleData);
}

} // namespace lumbrook::hub
