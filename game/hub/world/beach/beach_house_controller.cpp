/*
 * Drives the Beach house's DJ show on top of the ordinary house. A timer switches the DJ between
 * resting and playing, and celebrations override it with a party; each change goes through
 * SetDJState, which brings booth, animals and disco floor to the same state.
 */
#include "game/hub/world/beach/beach_house_controller.hpp"

#include "engine/core/random.hpp"

namespace lumbrook::hub {

using namespace engine;

void BeachHouseController::Init(const CharactersData& charactersData, HubAreaEffectManager& fxManager,
                                IHubBarsManager& barsManager, const HubSoundsPackData& soundPack,
                                TutorialsManager* tutorialsManager, const HatchTimesData& hatchTimesData,
                                const SkipTimePopup* skipTimePopup) {
    // This house has its claw drawn at this order whatever the scene set.
    clawSortingOrder = 2;
    for (NonInteractableHouseChar* animal : _show.nonInteractableChars) {
        animal->Init(*this);
    }
    // The crabs are among the animals too, so each has already been given the house above.
    for (Crab* crab : _show.crabs) {
        crab->Init();
    }
    HouseController::Init(charactersData, fxManager, barsManager, soundPack, tutorialsManager, hatchTimesData,
                          skipTimePopup);
}

void BeachHouseController::InitializeCapsuleSpots() {
    HouseController::InitializeCapsuleSpots();
    // Draws the first waiting time as well; until then the timer stands at zero.
    SetDJState(DJState::Idle);
}

void BeachHouseController::UpdateManually() {
    HouseController::UpdateManually();
    for (Crab* crab : _show.crabs) {
        crab->UpdateManually();
    }
    _timeToChangeState -= Time::Delta();
    // The timer runs on during a party but changes nothing. CelebrationEnded returns the DJ to
    // rest and draws a fresh time.
    if (_timeToChangeState <= 0 && _djState != DJState::Party) {
        // Four draws in ten turn a resting DJ active; an active one always rests.
        const int draw = Random::Range(0, 10);
        SetDJState(draw > 3 || _djState == DJState::Active ? DJState::Idle : DJState::Active);
    }
}

void BeachHouseController::SetDJState(DJState state) {
    _djState = state;
    // Each change draws a new time, so a rest that is followed by another rest simply lasts
    // longer.
    _timeToChangeState = Random::Range(_show.stateChangeTimeRange.x, _show.stateChangeTimeRange.y);
    for (HouseSpinePart* part : _show.djBoothParts) {
        part->Show(state);
    }
    for (NonInteractableHouseChar* animal : _show.nonInteractableChars) {
        switch (state) {
        case DJState::Idle: animal->PlayIdle(); break;
        case DJState::Active: animal->PlayActive(); break;
        case DJState::Party: animal->PlayParty(); break;
        }
    }
    _show.discoFloor.Show(state);
}

} // namespace lumbrook::hub
