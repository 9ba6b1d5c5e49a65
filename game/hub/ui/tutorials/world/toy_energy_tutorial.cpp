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
    ToyBase* toy = _scene.mediator.TryGetOccupiableToyOfType<ToyBase>();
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
        ResumeCharacters();
        Clear();
        return;
    }
    _scene.hint.Show(*toy, HintAnimations::Mash);
    ZoomAndLock(CLOSE_UP_ZOOM);
    _scene.camera.MoveCameraToX(toy->GetNode().Position().x, WhileAlive(this, [this] { MoveOthersAway(); }));
    Spotlight(*seated);
    _scene.uiManager.HideUI({UIElement::Battery});
}

void ToyEnergyTutorial::SeatOneAndPauseTheRest(ToyBase& toy) const {
    bool isTaken = toy.IsOccupied();
    _scene.inputManager.CancelDragState();
    for (CharControllerBase* character : PombleList(_scene.pomblesManager.Pombles())) {
        if (character->IsPlacedInOccupiableObject()) {
            continue;
        }
        if (std::exchange(isTaken, true)) {
            character->StopAndPauseMove(true);
        } else {
            _scene.mediator.BeginOccupiableObjectInteraction(*character, toy);
        }
    }
}

void ToyEnergyTutorial::Spotlight(CharControllerBase& character) {
    _character = character.Handle();
    character.DisableInteractableCollider();
    DimAllBut({_toy.Get(), &character});
}

void ToyEnergyTutorial::MoveOthersAway() const {
    if (!_toy) {
        return;
    }
    IPomblesManager& pombles = _scene.pomblesManager;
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
    ResumeCharacters();
    ReleaseScreen();
    _scene.uiManager.ShowHintOverClaw(false);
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
