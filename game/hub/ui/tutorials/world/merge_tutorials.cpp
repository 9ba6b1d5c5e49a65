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
constexpr Vec2i LEFT_CELL{-1, 0};
constexpr Vec2i RIGHT_CELL{1, 0};
/// The hand comes from above, where there is room for it.
constexpr Vec3 UPSIDE_DOWN{180, 0, 0};
constexpr float FADE_MARGIN_Z = 0.5F;

} // namespace

bool MergeTutorialBase::CanExecute() {
    return IsActive() || (!_scene.uiManager.IsAnyPopupOpen() && FindPair());
}

bool MergeTutorialBase::TryExecute(bool canActivate) {
    if (IsActive()) {
        if (!CanComplete()) {
            return false;
        }
        EndTutorial();
        return true;
    }
    if (const std::optional<Pair> pair = canActivate ? FindPair() : std::nullopt) {
        Stage(*pair->first, *pair->second);
    }
    return false;
}

std::optional<MergeTutorialBase::Pair> MergeTutorialBase::FindFirstPair(CharType stage) const {
    const auto& counts = stage == CharType::Blob ? CharsData().Blobs() : CharsData().Adults();
    const auto kind = std::find_if(counts.begin(), counts.end(), [](const auto& entry) { return entry.second >= 2; });
    if (kind == counts.end()) {
        return std::nullopt;
    }
    PombleList matches = _scene.pomblesManager.Pombles();
    std::erase_if(matches, [&](const CharControllerBase* character) {
        return character->PombleType() != kind->first || character->CharType() != stage;
    });
    return matches.size() < 2 ? std::nullopt : std::optional(Pair{matches[0], matches[1]});
}

bool MergeTutorialBase::HasLostStagedAdults() const {
    return CharsData().AdultCount(_pombleToMerge) < _adultsAtStaging;
}

void MergeTutorialBase::Stage(CharControllerBase& first, CharControllerBase& second) {
    SetActive(true);
    _pombleToMerge = first.PombleType();
    _adultsAtStaging = CharsData().AdultCount(_pombleToMerge);

    ZoomAndLock(CLOSE_UP_ZOOM, FRONT_ROW_OFFSET);
    _scene.camera.MoveCameraToX(0);
    Place(first, LEFT_CELL);
    Place(second, RIGHT_CELL);

    _scene.hint.Show(first, HintAnimations::Idle);
    _scene.hint.GetNode().SetLocalEuler(UPSIDE_DOWN);
    DimAllBut({&first, &second});
    _scene.worldFade.SetPositionZ(_scene.pomblesManager.MaxPosZ() + FADE_MARGIN_Z);
    _scene.uiManager.HideUI({});
    _sweep.Start(first, second);
}

void MergeTutorialBase::Place(CharControllerBase& character, Vec2i cell) const {
    if (character.IsPlacedInOccupiableObject()) {
        _scene.mediator.EndOccupiableObjectInteraction(character, true);
    }
    if (const std::optional<Vec3> position = _scene.pomblesManager.SetPombleWalkTargetPos(character, cell)) {
        character.SetPos(*position, 0);
    }
    character.SetCurrentIntention(IntentionType::HoldPosition);
    character.SetRestrictedActions(ActionRestriction::CanOccupyToy | ActionRestriction::CanInteractWithOtherChars);
}

void MergeTutorialBase::EndTutorial() const {
    ReleaseScreen();
    _scene.hint.GetNode().SetLocalEuler({0, 0, 0});
    for (CharControllerBase* character : PombleList(_scene.pomblesManager.Pombles())) {
        character->SetCurrentIntention(IntentionType::None);
        character->ClearRestrictedActions();
    }
}

std::optional<MergeTutorialBase::Pair> MergeBlobTutorial::FindPair() const {
    return AdultTotal() == 0 ? FindFirstPair(CharType::Blob) : std::nullopt;
}

std::optional<MergeTutorialBase::Pair> MergeAdultTutorial::FindPair() const {
    return AdultTotal() == 2 ? FindFirstPair(CharType::Adult) : std::nullopt;
}

std::optional<MergeTutorialBase::Pair> MergeRecurrentTutorial::FindPair() const {
    const auto ratingOf = [this](const CharControllerBase* character) {
        return _charactersData.GetCharacterRating(character->PombleType());
    };
    PombleList sorted = _scene.pomblesManager.Pombles();
    if (sorted.size() < 2) {
        return std::nullopt;
    }
    std::ranges::stable_sort(sorted, std::greater(), ratingOf);

    CharControllerBase* best = sorted[0];
    CharControllerBase* next = sorted[1];
    const bool endsTheChain = best->IsAdult() && ratingOf(best) == CharactersData::MAX_RATING;
    const bool match = best->PombleType() == next->PombleType() && best->CharType() == next->CharType();
    return match && !endsTheChain ? std::optional(Pair{best, next}) : std::nullopt;
}

} // namespace lumbrook::hub
