/*
 * Runs a drag from pick-up to merge. Drag start lights up the possible partners, an overlap
 * narrows the hints to one pair and starts a looping sound, and drag stop clears both.
 * MergePombles checks the pair and picks the blob or the adult path; both go through FlyInto,
 * which holds the two characters in the population until the flight ends and then runs the path's
 * callback. That callback updates the character data, releases what is used up and reports the
 * result.
 */
#include "game/hub/characters/merging/merge_handler.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/hub/characters/char_controller.hpp"
#include "game/hub/characters/merging/match_scheme_data.hpp"
#include "game/hub/characters/population/pomble_spawner.hpp"
#include "game/hub/characters/population/population.hpp"
#include "game/hub/toys/sequences/i_sequence_manager.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float SEAT_TOLERANCE = 0.01F;
constexpr Vec3 A_LITTLE_NEARER{0, 0, -0.1F};

// False also for a character that occupies nothing or for which the object has no target.
// TryMergeAdults uses this to tell whose height to keep.
bool SitsOnItsSeat(const CharControllerBase& character) {
    const OccupiableObject* object = character.GetOccupiedObjectByChar();
    const Node* seat = object ? object->TryGetTargetOfChar(character) : nullptr;
    return seat && glm::distance(seat->Position(), character.Position()) <= SEAT_TOLERANCE;
}

} // namespace

void MergeHandler::OnPombleDragStart(CharControllerBase& dragged) {
    if (_population.IsLive(dragged)) {
        ShowPartnersOf(dragged);
        if (dragged.CallOnTouchEventsManually()) {
            dragged.OnTouchStart();
        }
    }
}

void MergeHandler::OnDrag(CharControllerBase& dragged, Vec2 screenPosition) {
    // Each frame starts from the last one's depth, so the character closes in on the ground under the finger.
    const Camera& camera = _services.gameCamera.Camera();
    // The depth is that of the character's spot on the ground, with its height taken out, so a
    // lifted character does not skew the reading.
    const float depth = camera.WorldToScreen(dragged.Position() * Vec3(1, 0, 1)).z;
    const Vec3 finger = camera.ScreenToWorld(Vec3(screenPosition, depth - dragged.InputOffsetY()));
    // The finger decides x; the grid turns the finger's z into the one used at that x, and the
    // height is always 0.
    dragged.SetPosition({finger.x, 0, _services.gridSystem.GetZPosAtX(finger.x, finger.z)});
}

void MergeHandler::OnPombleDragStop(CharControllerBase& dragged) {
    // The overlap that a drag ends on gets no notice of its own end.
    StopMergeHintSound();
    if (!_population.IsLive(dragged)) {
        return;
    }
    if (dragged.CallOnTouchEventsManually()) {
        dragged.OnTouchEnd();
    }
    // Goes through every live character, not just the partners, since hints may have changed with
    // each overlap of the drag.
    for (CharControllerBase* character : _population.Live()) {
        character->ToggleMergeHint(false);
        character->ResumeMove(false);
    }
}

void MergeHandler::OnCharOverlapWithCharStart(CharControllerBase& dragged, CharControllerBase& overlapped) {
    if (!dragged.CanMergePombles(overlapped)) {
        return;
    }
    // Moving onto a second partner before the first overlap has ended keeps the loop that is
    // already playing; a second one would overwrite the handle and could not be stopped.
    if (!_manager.mergeHintSound) {
        _manager.mergeHintSound = PlayCustomizableSound(HubSound::MergeAvailable, _services.beachSoundsPack);
        if (_manager.mergeHintSound) {
            _manager.mergeHintSound->SetLooping(true);
        }
    }
    dragged.OnMergeOverlapStart(true);
    overlapped.OnMergeOverlapStart(false);
    for (CharControllerBase* character : _population.Live()) {
        if (character != &dragged && character != &overlapped) {
            character->ToggleMergeHint(false);
        }
    }
}

void MergeHandler::OnCharOverlapWithCharEnd(CharControllerBase& dragged, CharControllerBase& overlapped) {
    if (dragged.CanMergePombles(overlapped)) {
        // Brings back the hints that the start of the overlap switched off on the other partners.
        ShowPartnersOf(dragged);
        overlapped.OnMergeOverlapEnd(false);
        dragged.OnMergeOverlapEnd(true);
    }
    // Stands outside the test, so the sound ends even if the pair can no longer merge.
    StopMergeHintSound();
}

void MergeHandler::ShowPartnersOf(const CharControllerBase& dragged) {
    for (CharControllerBase* character : _population.Live()) {
        // Held characters are in the middle of another merge and would be refused by MergePombles,
        // so they get no hint.
        if (dragged.CanMergePombles(*character) && !_population.IsHeld(*character)) {
            character->ToggleMergeHint(true);
        }
    }
}

void MergeHandler::StopMergeHintSound() {
    // The shared handle is emptied before the sound stops, which makes a second call do nothing.
    if (const auto sound = std::exchange(_manager.mergeHintSound, nullptr)) {
        sound->Stop();
    }
}

bool MergeHandler::MergePombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                                CharStageChangeCallback onAdultSpawned, Completion onComplete) {
    const auto isBarred = [this](const CharControllerBase& character) {
        return character.IsActionRestricted(ActionRestriction::CanBeMerged) || _population.IsHeld(character);
    };
    if (isBarred(dragged) || isBarred(overlapped) || !dragged.CanMergePombles(overlapped)) {
        return false;
    }
    StopMergeHintSound();
    // The character that was dropped on decides the path; CanMergePombles has already accepted the
    // pair.
    if (!overlapped.IsAdult()) {
        MergeBlobs(dragged, overlapped, std::move(onAdultSpawned), std::move(onComplete));
    } else if (!TryMergeAdults(dragged, overlapped, std::move(onComplete))) {
        return false;
    }
    PlaySound(HubSound::Merge, _services.beachSoundsPack);
    return true;
}

void MergeHandler::FlyInto(CharControllerBase& dragged, CharControllerBase& overlapped,
                           std::function<void()> onArrived) {
    // While held, both are barred from another merge, so neither can be used up twice during the
    // flight.
    _population.Hold(dragged);
    _population.Hold(overlapped);
    dragged.StopTweensAndDisableCollider();
    dragged.PlayMergeSequence(overlapped.Position())
        .OnComplete([this, &dragged, &overlapped, onArrived = std::move(onArrived)] {
            // Let go before the callback, because the callback may release them from the
            // population.
            _population.LetGo(dragged);
            _population.LetGo(overlapped);
            onArrived();
        });
}

void MergeHandler::MergeBlobs(CharControllerBase& dragged, CharControllerBase& overlapped,
                              CharStageChangeCallback onAdultSpawned, Completion onComplete) {
    // Read now and captured by value, so the callback does not depend on either blob for it.
    const PombleType type = overlapped.PombleType();
    FlyInto(dragged, overlapped,
            [this, type, &dragged, &overlapped, onAdultSpawned = std::move(onAdultSpawned),
             onComplete = std::move(onComplete)] {
                CharsData().RemoveBlobs(std::array{type, type});
                // The order matters: the dragged blob goes first, but the other must stay until
                // its position has been read and onAdultSpawned has seen it next to the new adult.
                // Stashed characters return last, after the grid size has been updated.
                _population.Release(dragged);
                CharControllerBase& adult = _manager.SpawnNewAdult(type, overlapped.Position());
                onAdultSpawned(overlapped, adult);
                _population.Release(overlapped);
                _population.UpdateGridSize();
                onComplete(MergeResult::AdultSpawned);
                _manager.ReturnPombleFromStash();
            });
    overlapped.StopTweensAndDisableCollider();
    overlapped.PlayMergeSequence();
    _spawner.RecordProgress({type, CharProgressState::Adult}, overlapped.Position());
}

bool MergeHandler::TryMergeAdults(CharControllerBase& dragged, CharControllerBase& overlapped, Completion onComplete) {
    const PombleType type = overlapped.PombleType();
    const std::optional<PombleType> result = _matchScheme.GetBlobResultTypeFromAdults(type);
    // An empty result compares unequal to any kind, so a kind without a row is never a party and
    // is refused below.
    const bool isParty = result == _services.mergeProgressData.TypesForProgression().front();
    // A party cannot start while a sequence is playing; an ordinary match is not affected by that.
    if (!result || (isParty && _services.sequenceManager.IsAnySequencePlaying())) {
        return false;
    }
    FlyInto(dragged, overlapped,
            [this, type, result, isParty, &dragged, &overlapped, onComplete = std::move(onComplete)] {
                // One adult is used up and the other stays: two adults become one adult and one
                // blob, or just one adult if the match is a party.
                CharsData().RemoveAdult(type);
                _population.Release(dragged);
                if (!isParty) {
                    TrackingManager::TryTrackNewBlob(*result, true);
                    _manager.SpawnNewCharBlob(*result, BirthplaceBeside(overlapped));
                }
                onComplete(isParty ? MergeResult::ActivatedParty : MergeResult::BlobSpawned);
            });

    const Vec3 position = overlapped.Position();
    overlapped.OnMergeOverlapEnd(false);
    // Two yoyo loops play the sequence forward and back, so the surviving adult ends as it began.
    overlapped.PlayMergeSequence().SetLoops(2, LoopType::Yoyo);
    // Off its seat, it is put down at height 0: (2, 0.4, 5) becomes (2, 0, 5). On its seat, it
    // keeps the seat's height.
    if (!SitsOnItsSeat(overlapped)) {
        overlapped.SetPos(position * Vec3(1, 0, 1), 0);
    }
    if (!isParty) {
        _spawner.RecordProgress({*result, CharProgressState::Blob}, position);
    }
    return true;
}

// A parent in the open has the blob 0.1 nearer on z. A seated one has it a cell in front, so from
// cell (4, 3) it appears at (4, 2), again shifted by 0.1. In row 0 there is no cell in front, and
// the blob appears 0.2 nearer than the parent instead.
Vec3 MergeHandler::BirthplaceBeside(const CharControllerBase& parent) const {
    if (!parent.IsPlacedInOccupiableObject()) {
        return parent.Position() + A_LITTLE_NEARER;
    }
    const Vec2i cell = _services.gridSystem.GetCellPosition(parent.Position());
    if (cell.y <= 0) {
        Log::Warning("Toy is too close to the edge of grid. Can't spawn in front. Grid pos: ({}, {})", cell.x, cell.y);
        return parent.Position() + 2.0F * A_LITTLE_NEARER;
    }
    return _services.gridSystem.GetWorldPosition(cell - Vec2i(0, 1)) + A_LITTLE_NEARER;
}

} // namespace lumbrook::hub
