/*
 * Places two characters of one kind side by side and sweeps a hint from the first to the second
 * until they are merged. In the base flow CanExecute finds a kind with a pair in the saved counts,
 * TryExecute looks up the two in the scene, Stage sets the screen and EndTutorial undoes it.
 * pombleToMerge carries the kind between these steps, so CanExecute has to run before TryExecute.
 * The recurrent variant chooses its pair by rating from the characters in the scene instead and
 * shares only the staging and the ending.
 */
#include "game/hub/ui/tutorials/world/merge_tutorials.hpp"

#include "engine/scene/node.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Lowers the zoomed camera to the front row.
constexpr float FRONT_ROW_OFFSET = -2.38F;
// One column to each side of the middle, matching the camera, which Stage moves to x 0.
constexpr Vec2i LEFT_CELL{-1, 0};
constexpr Vec2i RIGHT_CELL{1, 0};
/// The hand comes from above, where there is room for it.
constexpr Vec3 UPSIDE_DOWN{180, 0, 0};
constexpr float FADE_MARGIN_Z = 0.5F;

} // namespace

bool MergeTutorialBase::CanExecute() {
    if (IsActive()) {
        return true;
    }
    if (!CanStart() || uiManager.IsAnyPopupOpen()) {
        return false;
    }
    const Counts& counts = GetAvailableChars();
    // With counts of A 1, B 3 and C 2 this stops at B, the first kind with at least two.
    const auto kind = std::ranges::find_if(counts, [](const auto& entry) { return entry.second >= 2; });
    if (kind == counts.end()) {
        return false;
    }
    pombleToMerge = kind->first;
    return true;
}

bool MergeTutorialBase::TryExecute(bool canActivate) {
    if (IsActive()) {
        if (!CanComplete()) {
            return false;
        }
        EndTutorial();
        return true;
    }
    if (!canActivate) {
        return false;
    }
    PombleList matches = pomblesManager.Pombles();
    std::erase_if(matches, [&](const CharControllerBase* character) {
        // Kind and stage of growth must both match, as a blob and an adult of one kind make no
        // pair.
        return character->PombleType() != pombleToMerge || character->CharType() != CharType();
    });
    // The saved counts can promise a pair that the scene does not hold yet. Nothing is staged
    // then, and a later check can try again.
    if (matches.size() >= 2) {
        Stage(*matches[0], *matches[1]);
    }
    return false;
}

bool MergeTutorialBase::HasLostStagedAdults() const {
    // With 2 adults of the kind at staging, a count of 1 or 0 means that they are gone; 2 or more
    // means they are not.
    return CharsData().AdultCount(pombleToMerge) < _adultsAtStaging;
}

void MergeTutorialBase::Stage(CharControllerBase& first, CharControllerBase& second) {
    SetActive(true);
    // Set again because the recurrent tutorial gets here without the base CanExecute, and the
    // adult count below depends on it.
    pombleToMerge = first.PombleType();
    _adultsAtStaging = CharsData().AdultCount(pombleToMerge);

    ZoomAndLock(camera, CLOSE_UP_ZOOM, FRONT_ROW_OFFSET);
    camera.MoveCameraToX(0);
    Place(first, LEFT_CELL);
    Place(second, RIGHT_CELL);

    hint.Show(first, HintAnimations::Idle);
    hint.GetNode().SetLocalEuler(UPSIDE_DOWN);
    DimAllBut(worldFade, hint, {&first, &second});
    // Comes after DimAllBut so that this depth is the one that stands: a largest z of 2 puts the
    // fade at 2.5.
    worldFade.SetPositionZ(pomblesManager.MaxPosZ() + FADE_MARGIN_Z);
    uiManager.HideUI({});
    hintRoutine.Start(first, second);
}

void MergeTutorialBase::Place(CharControllerBase& character, Vec2i cell) const {
    // The character has to leave its toy or seat before it is moved, or it would still count as
    // placed there.
    if (character.IsPlacedInOccupiableObject()) {
        occupiableObjectsMediator.EndOccupiableObjectInteraction(character, true);
    }
    // Without a position for the cell the character stays where it is, but is still held and
    // restricted below.
    if (const std::optional<Vec3> position = pomblesManager.SetPombleWalkTargetPos(character, cell)) {
        character.SetPos(*position, 0);
    }
    character.SetCurrentIntention(IntentionType::HoldPosition);
    // CanBeMerged is left out, unlike in FoodTutorial, since merging is the very thing to be done
    // here.
    character.SetRestrictedActions(ActionRestriction::CanOccupyToy | ActionRestriction::CanInteractWithOtherChars);
}

void MergeTutorialBase::EndTutorial() const {
    ReleaseScreen(hint, camera, worldFade, uiManager);
    hintRoutine.Stop();
    hint.GetNode().SetLocalEuler({0, 0, 0});
    // The staged pair is not stored, so every character is released, including those that were
    // never restricted. The loop runs over a copy of the list.
    for (CharControllerBase* character : PombleList(pomblesManager.Pombles())) {
        character->SetCurrentIntention(IntentionType::None);
        character->ClearRestrictedActions();
    }
}

const MergeTutorialBase::Counts& MergeBlobTutorial::GetAvailableChars() const {
    return CharsData().Blobs();
}

const MergeTutorialBase::Counts& MergeAdultTutorial::GetAvailableChars() const {
    return CharsData().Adults();
}

const MergeTutorialBase::Counts& MergeRecurrentTutorial::GetAvailableChars() const {
    return CharsData().Blobs();
}

bool MergeAdultTutorial::CanStart() {
    // Asks for exactly one pair and nothing else: A 2 passes, A 1 with B 1 has no pair, and A 2
    // with B 1 makes a total of 3.
    return AdultTotal() == 2 &&
           std::ranges::any_of(CharsData().Adults(), [](const auto& entry) { return entry.second == 2; });
}

bool MergeRecurrentTutorial::CanStart() {
    const auto ratingOf = [this](const CharControllerBase* character) {
        return _charactersData.GetCharacterRating(character->PombleType());
    };
    // Refilled on each call, and TryExecute relies on that: it stages the first two entries
    // straight after calling this.
    sortedPombles = pomblesManager.Pombles();
    // Highest rating first, and equal ratings keep their order: 1, 3, 3 becomes 3, 3, 1.
    std::ranges::stable_sort(sortedPombles, std::greater(), ratingOf);
    if (sortedPombles.size() < 2) {
        return false;
    }
    const CharControllerBase* best = sortedPombles[0];
    const CharControllerBase* next = sortedPombles[1];
    // An adult of the highest rating at the top rules the hint out, whatever else is there.
    if (best->IsAdult() && ratingOf(best) == CharactersData::MAX_RATING) {
        return false;
    }
    // Only the top two are compared, so ratings 5, 3, 3 give no hint even if the last two would
    // match.
    return best->PombleType() == next->PombleType() && best->CharType() == next->CharType();
}

bool MergeRecurrentTutorial::CanExecute() {
    return IsActive() || (CanStart() && !uiManager.IsAnyPopupOpen());
}

bool MergeRecurrentTutorial::TryExecute(bool canActivate) {
    if (IsActive()) {
        // Any check while active ends it, with no look at CanComplete, so whichever event brings
        // the next check also closes the hint.
        EndTutorial();
        return true;
    }
    if (canActivate && CanStart()) {
        Stage(*sortedPombles[0], *sortedPombles[1]);
    }
    return false;
}

} // namespace lumbrook::hub
