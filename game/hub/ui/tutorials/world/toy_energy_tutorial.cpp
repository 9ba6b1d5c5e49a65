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
    return IsActive() || (HubData().AccumulatedEnergy() <= 1 && IsNothingLeftToHatch());
}

bool ToyEnergyTutorial::CanComplete() {
    _completedPrematurely = _toy && !_toy->IsOccupied();
    return _completedPrematurely || HubData().AccumulatedEnergy() > _energyAtStart;
}

void ToyEnergyTutorial::StartTutorial() {
    ToyBase* toy = occupiableObjectsMediator.TryGetOccupiableToyOfType<ToyBase>();
    if (!toy) {
        Clear();
        return;
    }
    _energyAtStart = HubData().AccumulatedEnergy();
    _toy = toy;
    SeatOneAndPauseTheRest(*toy);

    // Seating someone checks this tutorial, which may have completed it and forgotten the toy.
    CharControllerBase* seated = _toy ? toy->TryGetChar(Entry::Main) : nullptr;
    if (!seated) {
        ResumeCharacters(pomblesManager);
        Clear();
        return;
    }
    hint.Show(*toy, HintAnimations::Mash);
    ZoomAndLock(camera, CLOSE_UP_ZOOM);
    camera.MoveCameraToX(toy->GetNode().Position().x, WhileAlive(this, [this] { MoveOthersAway(); }));
    Spotlight(*seated);
    uiManager.HideUI({UIElement::Battery});
}

void ToyEnergyTutorial::SeatOneAndPauseTheRest(ToyBase& toy) const {
    bool isTaken = toy.IsOccupied();
    inputManager.CancelDragState();
    for (CharControllerBase* character : PombleList(pomblesManager.Pombles())) {
        if (character->IsPlacedInOccupiableObject()) {
            continue;
        }
        if (std::exchange(isTaken, true)) {
            character->StopAndPauseMove(true);
        } else {
            occupiableObjectsMediator.BeginOccupiableObjectInteraction(*character, toy);
        }
    }
}

void ToyEnergyTutorial::Spotlight(CharControllerBase& character) {
    _character = character.Handle();
    character.DisableInteractableCollider();
    DimAllBut(worldFade, hint, {_toy.Get(), &character});
}

void ToyEnergyTutorial::MoveOthersAway() const {
    if (!_toy) {
        return;
    }
    IPomblesManager& pombles = pomblesManager;
    for (CharControllerBase* character : PombleList(pombles.Pombles())) {
        const float distance = std::abs(character->Position().x - _toy->GetCenterPosition().x);
        if (!character->IsPlacedInOccupiableObject() && distance <= POMBLE_REPOSITION_DISTANCE) {
            pombles.SetPombleWalkTargetPos(*character, pombles.GetRandomNonRestrictedOffscreenGridPosition());
            character->StopAndPauseMove(true);
        }
    }
}

void ToyEnergyTutorial::OnCharacterRemove() {
    CharControllerBase* seated = _toy ? _toy->TryGetChar(Entry::Main) : nullptr;
    if (seated && _character != seated) {
        Spotlight(*seated);
    }
}

void ToyEnergyTutorial::CompleteTutorial() {
    ResumeCharacters(pomblesManager);
    ReleaseScreen(hint, camera, worldFade, uiManager);
    uiManager.ShowHintOverClaw(false);
    if (_character) {
        _character->EnableInteractableCollider();
    }
}

void ToyEnergyTutorial::Clear() {
    DelayedTutorialBase::Clear();
    _toy = nullptr;
    _character = nullptr;
}

} // namespace lumbrook::hub
