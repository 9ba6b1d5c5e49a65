#include "game/hub/ui/tutorials/world/food_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/stage/camera_move.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float ZOOM = 1.4F;
constexpr float CAMERA_LIFT = 2;
constexpr Vec2 RIGHTWARDS{1, 0};

} // namespace

bool FoodTutorial::CanExecute() {
    return IsActive() || (!HubData().GetInventoryFoods().empty() && IsNothingLeftToHatch());
}

void FoodTutorial::StartTutorial() {
    const bool hasFood = !HubData().GetInventoryFoods().empty();
    SeatSpot* seat = hasFood ? _scene.mediator.TryGetOccupiableObjectOfType<SeatSpot>() : nullptr;
    CharControllerBase* character = seat ? ChooseCharacter(*seat) : nullptr;
    if (!character) {
        Clear();
        return;
    }
    _character = character->Handle();
    character->StopAndPauseMove(true);
    character->SetRestrictedActions(ActionRestriction::CanBeMerged | ActionRestriction::CanOccupyToy |
                                    ActionRestriction::CanInteractWithOtherChars);

    _scene.hint.Show(*seat, HintAnimations::Mash);
    _sweep.StartToObject(*character, *seat);
    const Vec3 seatPosition = seat->GetNode().Position();
    ZoomAndLock(ZOOM, seatPosition.z - _scene.camera.GetNode().Position().y + CAMERA_LIFT);
    _scene.camera.MoveCameraToX(seatPosition.x, WhileAlive(this, [this, seat] { ClearTheWay(*seat); }));
    DimAllBut({seat, character});
    _scene.uiManager.HideUI({UIElement::Battery});
}

CharControllerBase* FoodTutorial::ChooseCharacter(const SeatSpot& seat) const {
    const bool isSeatTaken = seat.IsOccupied();
    _scene.inputManager.CancelDragState();
    const PombleList& pombles = _scene.pomblesManager.Pombles();
    const auto free = std::ranges::find_if_not(pombles, &CharControllerBase::IsPlacedInOccupiableObject);
    return isSeatTaken || free == pombles.end() ? nullptr : *free;
}

void FoodTutorial::ClearTheWay(const SeatSpot& seat) const {
    if (!_character) {
        return;
    }
    IPomblesManager& pombles = _scene.pomblesManager;
    for (CharControllerBase* other : PombleList(pombles.Pombles())) {
        const float distance = std::abs(other->Position().x - seat.GetCenterPosition().x);
        if (_character != other && distance <= POMBLE_REPOSITION_DISTANCE) {
            pombles.SetPombleWalkTargetPos(*other, pombles.GetRandomNonRestrictedOffscreenGridPosition());
        }
    }

    const Vec3 seatPosition = seat.GetNode().Position();
    _character->SetPosToNearestWalkableCell(seatPosition, RIGHTWARDS);
    const Vec3 besideSeat{_character->Position().x, 0, seatPosition.z};
    _character->SetTargetPos(besideSeat);
    _character->SetPos(besideSeat, 0);
    _character->StopAndPauseMove(true);
    _character->SetCurrentIntention(IntentionType::HoldPosition);
}

void FoodTutorial::CompleteTutorial() {
    _sweep.Stop();
    _scene.hint.GetNode().SetLocalEuler({0, 0, 0});
    if (_character) {
        _character->ClearRestrictedActions();
    }
    ResumeCharacters();
    ReleaseScreen();
    _scene.uiManager.ShowHintOverClaw(false);
}

void FoodTutorial::Clear() {
    DelayedTutorialBase::Clear();
    if (_character) {
        _character->ClearRestrictedActions();
    }
    _character = nullptr;
    _sweep.Stop();
}

} // namespace lumbrook::hub
