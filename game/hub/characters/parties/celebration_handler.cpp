#include "game/hub/characters/parties/celebration_handler.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/population/pombles_detector.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float WALK_OUT_SPREAD = 0.5F;

void CallToSpot(CharControllerBase& character, Spot& spot, const CelebrationArea& area, bool isOnDiscoBall) {
    spot.SetOccupiedBy(&character);
    character.SetCurrentIntention(IntentionType::None);
    character.IntentionsManager().CelebrateAtSpot(spot, area.IsCustomSkinApplied(), isOnDiscoBall);
}

void SendAway(CharControllerBase& character, const CelebrationArea& area) {
    // Giving up a wait for a merge partner may put it back on its seat, so the seat is asked for and not the state.
    // One that already dances at a spot would leave the spot held by nobody until the party ends, and one that the
    // player holds would be sent off from under the finger, its drag ending without a drop.
    if (character.GetOccupiedObjectByChar() || character.IsCelebrating() ||
        character.CurrentState() == CharState::Drag) {
        return;
    }
    character.SetCurrentIntention(IntentionType::None);
    character.ChangeState(CharState::Idle);
    const float fromCenter = character.Position().x - area.GetNode().Position().x;
    std::optional<Vec3> target;
    character.TryWalkToDirection({Sign(fromCenter), Random::Range(-WALK_OUT_SPREAD, WALK_OUT_SPREAD)},
                                 area.DetectionRadius() - std::abs(fromCenter), target, COVERED_CELL_TYPES);
}

/// The dancer of a spot that is emptied, unless it has left the party since.
CharControllerBase* Vacate(Spot& spot) {
    CharControllerBase* dancer = spot.CharController();
    spot.SetOccupiedBy(nullptr);
    return dancer && dancer->IsCelebrating() ? dancer : nullptr;
}

} // namespace

void CelebrationHandler::StartCelebration(CelebrationArea& area) {
    const bool isParty = area.Type() == CelebrationType::Party;
    const float radius = area.DetectionRadius();
    const CharControllerBase* onDiscoBall = isParty ? FillCustomSpot(area) : nullptr;
    PombleList candidates =
        PomblesDetector::FindPomblesInCircle(*_activePombles, area.GetNode().Position(), radius, onDiscoBall);

    const auto findClosest = isParty ? PomblesDetector::FindClosestPomble : PomblesDetector::FindClosestFreePomble;
    for (Spot* spot : area.GetFreeCelebrationSpots()) {
        CharControllerBase* dancer = findClosest(candidates, spot->Position(), radius, nullptr);
        if (dancer && !dancer->IsCelebrating()) {
            std::erase(candidates, dancer);
            CallToSpot(*dancer, *spot, area, false);
        }
    }
    for (CharControllerBase* leftOver : candidates) {
        SendAway(*leftOver, area);
    }
}

CharControllerBase* CelebrationHandler::FillCustomSpot(CelebrationArea& area) const {
    CharControllerBase* star = PomblesDetector::FindPombleOfType(*_activePombles, _customPombleType, CharType::Adult);
    if (!star || !area.CustomSpot()) {
        return nullptr;
    }
    CallToSpot(*star, *area.CustomSpot(), area, true);
    star->DisableInteractableCollider();
    return star;
}

void CelebrationHandler::EndCelebration(CelebrationArea& area) {
    RoutineHandle& reset = resetRoutine[&area];
    reset.Stop();
    if (area.IsResetDelayed()) {
        reset = area.StartRoutine(ClearSpotsLater(&area));
    } else {
        ClearSpots(area);
    }
}

Routine CelebrationHandler::ClearSpotsLater(CelebrationArea* area) {
    co_await WaitSeconds(area->StateResetDelay());
    ClearSpots(*area);
}

void CelebrationHandler::ClearSpots(CelebrationArea& area) {
    for (Spot& spot : area.Spots()) {
        if (CharControllerBase* dancer = Vacate(spot)) {
            dancer->SetCurrentIntention(IntentionType::None);
        }
    }
    if (CharControllerBase* star = area.CustomSpot() ? Vacate(*area.CustomSpot()) : nullptr) {
        // It takes the cell where it lands, and leaves the one by the disco ball to the others; moved without the
        // manager, it would keep that cell reserved for good.
        const Vec3 landing = _gridSystem.GetWorldPosition(_gridSystem.GetRandomNonRestrictedOffScreenCellPosition());
        _pomblesManager.SetPombleWalkTargetPos(*star, landing);
        star->SetCurrentIntention(IntentionType::None);
    }
}

} // namespace lumbrook::hub
