/*
 * Runs a lesson that seats a character on a toy and holds the other free characters still until
 * the stored energy rises above its starting value. The starting step picks the toy, notes the
 * energy, fills the seat and dims the world around the pair. The toy reference links the later
 * steps: completion, clearing space and a change of occupant test it first, since it may be empty
 * by then. The staging is undone before the references are dropped, because the seated character
 * must still be known to get its collider back.
 */
#include "game/hub/ui/tutorials/world/toy_energy_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

bool ToyEnergyTutorial::CanExecute() {
    // The energy limit matters only for a start: once active, the lesson stays executable though a
    // charge from 1 to 2 breaks that limit.
    return IsActive() || (HubData().AccumulatedEnergy() <= 1 && IsNothingLeftToHatch());
}

bool ToyEnergyTutorial::CanComplete() {
    // An emptied toy ends the lesson without any gain. Otherwise, with 1 unit at the start, 2 is
    // the first value that completes it.
    completedPrematurely = toy && !toy->IsOccupied();
    return completedPrematurely || HubData().AccumulatedEnergy() > energyAtStart;
}

void ToyEnergyTutorial::StartTutorial() {
    ToyBase* first = occupiableObjectsMediator.TryGetOccupiableToyOfType<ToyBase>();
    if (!first) {
        Clear();
        return;
    }
    energyAtStart = HubData().AccumulatedEnergy();
    toy = first;
    SeatOneAndPauseTheRest(*first);

    // Seating someone checks this tutorial, which may have completed it and forgotten the toy.
    CharControllerBase* seated = toy ? first->TryGetChar(Entry::Main) : nullptr;
    if (!seated) {
        // Seating paused the other free characters, so an abandoned start has to release them
        // itself.
        ResumeCharacters(pomblesManager);
        Clear();
        return;
    }
    hint.Show(*first, HintAnimations::Mash);
    ZoomAndLock(camera, CLOSE_UP_ZOOM);
    camera.MoveCameraToX(first->GetNode().Position().x, WhileAlive(this, [this] { MoveOthersAway(); }));
    Spotlight(*seated);
    uiManager.HideUI({UIElement::Battery});
}

void ToyEnergyTutorial::SeatOneAndPauseTheRest(ToyBase& chosen) const {
    // An occupied toy makes this true from the outset, so the exchange below pauses each free
    // character. Otherwise the first free one is seated and the rest pause.
    bool isTaken = chosen.IsOccupied();
    inputManager.CancelDragState();
    for (CharControllerBase* candidate : PombleList(pomblesManager.Pombles())) {
        if (candidate->IsPlacedInOccupiableObject()) {
            continue;
        }
        if (std::exchange(isTaken, true)) {
            candidate->StopAndPauseMove(true);
        } else {
            occupiableObjectsMediator.BeginOccupiableObjectInteraction(*candidate, chosen);
        }
    }
}

void ToyEnergyTutorial::Spotlight(CharControllerBase& staged) {
    character = staged.Handle();
    staged.DisableInteractableCollider();
    DimAllBut(worldFade, hint, {toy.Get(), &staged});
}

void ToyEnergyTutorial::MoveOthersAway() const {
    if (!toy) {
        return;
    }
    IPomblesManager& pombles = pomblesManager;
    for (CharControllerBase* other : PombleList(pombles.Pombles())) {
        const float distance = std::abs(other->Position().x - toy->GetCenterPosition().x);
        if (!other->IsPlacedInOccupiableObject() && distance <= POMBLE_REPOSITION_DISTANCE) {
            pombles.SetPombleWalkTargetPos(*other, pombles.GetRandomNonRestrictedOffscreenGridPosition());
            other->StopAndPauseMove(true);
        }
    }
}

void ToyEnergyTutorial::OnCharacterRemove() {
    CharControllerBase* seated = toy ? toy->TryGetChar(Entry::Main) : nullptr;
    if (seated && character != seated) {
        Spotlight(*seated);
    }
}

void ToyEnergyTutorial::CompleteTutorial() {
    ResumeCharacters(pomblesManager);
    ReleaseScreen(hint, camera, worldFade, uiManager);
    uiManager.ShowHintOverClaw(false);
    if (character) {
        character->EnableInteractableCollider();
    }
    Clear();
}

void ToyEnergyTutorial::Clear() {
    DelayedTutorialBase::Clear();
    toy = nullptr;
    character = nullptr;
}

} // namespace lumbrook::hub
