/*
 * Stages one free character beside a free seat and sweeps the hint from one to the other.
 * StartTutorial picks the pair, locks the camera and dims the rest; once the camera has moved
 * across, ClearTheWay sends neighbours off and puts the character in place. CompleteTutorial gives
 * back the screen and the characters, then Clear drops both references.
 */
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
#include "game/hub/world/stage/world_fade.hpp"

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
    SeatSpot* seat = hasFood ? occupiableObjectsMediator.TryGetOccupiableObjectOfType<SeatSpot>() : nullptr;
    // This exit and the next come before the hint, camera and UI are touched, so Clear is enough
    // and there is no screen to release.
    if (!seat) {
        Clear();
        return;
    }
    seatSpot = seat;
    CharControllerBase* chosen = ChooseCharacter(*seat);
    if (!chosen) {
        Clear();
        return;
    }
    character = chosen->Handle();
    character->StopAndPauseMove(true);
    // These flags name what the character may not do while it is on show, so that it stays
    // available for the drag.
    character->SetRestrictedActions(ActionRestriction::CanBeMerged | ActionRestriction::CanOccupyToy |
                                    ActionRestriction::CanInteractWithOtherChars);

    hint.Show(*seat, HintAnimations::Mash);
    hintRoutine.StartToObject(*chosen, *seat);
    const Vec3 seatPosition = seat->GetNode().Position();
    // The offset is the seat's z less the camera's y, plus the lift: a seat at z 3 and a camera at
    // y 1 give 3 - 1 + 2 = 4.
    ZoomAndLock(camera, ZOOM, seatPosition.z - camera.GetNode().Position().y + CAMERA_LIFT);
    camera.MoveCameraToX(seatPosition.x, WhileAlive(this, [this] { ClearTheWay(); }));
    DimAllBut(worldFade, hint, {seat, chosen});
    uiManager.HideUI({UIElement::Battery});
}

CharControllerBase* FoodTutorial::ChooseCharacter(const SeatSpot& seat) const {
    // Read before the drag is cancelled, so a change of occupancy caused by the cancel does not
    // count. The characters are looked at only afterwards.
    const bool isSeatTaken = seat.IsOccupied();
    inputManager.CancelDragState();
    const PombleList& pombles = pomblesManager.Pombles();
    const auto free = std::ranges::find_if_not(pombles, &CharControllerBase::IsPlacedInOccupiableObject);
    return isSeatTaken || free == pombles.end() ? nullptr : *free;
}

void FoodTutorial::ClearTheWay() const {
    // Runs when the camera arrives, by which time Clear may have dropped either reference.
    if (!character || !seatSpot) {
        return;
    }
    const SeatSpot& seat = *seatSpot;
    IPomblesManager& pombles = pomblesManager;
    // Walks over a copy, so the loop does not depend on the manager's own list staying unchanged.
    for (CharControllerBase* other : PombleList(pombles.Pombles())) {
        const float distance = std::abs(other->Position().x - seat.GetCenterPosition().x);
        // The limit is inclusive: with the seat at x 5, a character at x 8 is sent away and one at
        // 8.5 stays.
        if (character != other && distance <= POMBLE_REPOSITION_DISTANCE) {
            pombles.SetPombleWalkTargetPos(*other, pombles.GetRandomNonRestrictedOffscreenGridPosition());
        }
    }

    const Vec3 seatPosition = seat.GetNode().Position();
    character->SetPosToNearestWalkableCell(seatPosition, RIGHTWARDS);
    // Keeps the x of the walkable cell just found but takes the seat's z. Target and position are
    // both set to it, so no walk is left over.
    const Vec3 besideSeat{character->Position().x, 0, seatPosition.z};
    character->SetTargetPos(besideSeat);
    character->SetPos(besideSeat, 0);
    character->StopAndPauseMove(true);
    character->SetCurrentIntention(IntentionType::HoldPosition);
}

void FoodTutorial::CompleteTutorial() {
    hintRoutine.Stop();
    hint.GetNode().SetLocalEuler({0, 0, 0});
    if (character) {
        character->ClearRestrictedActions();
    }
    ResumeCharacters(pomblesManager);
    ReleaseScreen(hint, camera, worldFade, uiManager);
    uiManager.ShowHintOverClaw(false);
    Clear();
}

void FoodTutorial::Clear() {
    DelayedTutorialBase::Clear();
    // Restrictions have to be lifted while the reference still holds; after the reset the
    // character could not be reached from here.
    if (character) {
        character->ClearRestrictedActions();
    }
    character = nullptr;
    seatSpot = nullptr;
    hintRoutine.Stop();
}

} // namespace lumbrook::hub
