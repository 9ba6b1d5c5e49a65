/*
 * Keeps one area's character counts, progress states and capsule spots in memory and mirrors them
 * to the save. The constructor loads them, renumbers old kinds if the area's flag is unset, then
 * repairs damaged spots and counts. Later changes to a count or state write that whole map at
 * once, while changes to the spots either write the whole list or leave it for a later
 * `SaveCapsuleSpots`. Spots reach the file as `StoredSpot` records with their times as text.
 */
#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_value_checks.hpp"

#include <algorithm>
#include <utility>

namespace lumbrook {
namespace {
using Counts = CharsSavedDataManagerBase::Counts;

using SaveDataKeys = CharsSavedDataManagerBase::SaveDataKeys;

/// A spot as the file holds it.
struct StoredSpot {
    int CapsuleStage = 0;
    PombleType CapsuleType = PombleType::PinkyHeart;
    // The member hides the type of the same name, so the type needs its namespace here.
    lumbrook::CapsuleSpotState CapsuleSpotState = lumbrook::CapsuleSpotState::Locked;
    std::string TimerStart;
    std::string TimerEnd;
    int SkippedSeconds = 0;

    ENGINE_RECORD(CapsuleStage, CapsuleType, CapsuleSpotState, TimerStart, TimerEnd, SkippedSeconds)
};

/// ISO 8601 without trailing zeros in the fraction. A time that was never set has no zone.
std::string StoredTime(engine::DateTime time) {
    std::string text = time.ToString();
    // Strips zeros and the zone letter together, and relies on the fraction's dot to stop it from
    // eating into the seconds. An ending of "30.5000000Z" becomes "30.5" and then "30.5Z";
    // "30.0000000Z" becomes "30.", loses the dot and ends as "30Z".
    text.erase(text.find_last_not_of("0Z") + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return time == engine::DateTime() ? text : text + 'Z';
}

// Looks the kind up with `Find`, so asking for a missing kind adds no entry.
int CountOf(const Counts& counts, PombleType type) {
    const int* count = counts.Find(type);
    return count ? *count : 0;
}

} // namespace

engine::Json CapsuleSpotData::ToJson() const {
    // The values are matched by position, so they must follow the field order of `StoredSpot`,
    // which is not the order of the `CapsuleSpotData` constructor.
    return engine::ToJson(StoredSpot{capsuleStage, capsuleType, capsuleSpotState, StoredTime(timerStart),
                                     StoredTime(timerEnd), skippedSeconds});
}

// Replaces the whole spot even when the JSON does not fit; fields that were not filled keep the
// defaults of `StoredSpot`, and the result tells the caller about the misfit.
bool CapsuleSpotData::FromJson(const engine::Json& json) {
    StoredSpot stored;
    const bool fits = engine::FromJson(json, stored);
    *this = CapsuleSpotData(stored.CapsuleSpotState, stored.CapsuleType, stored.CapsuleStage);
    // A time that cannot be parsed counts as never set.
    SetTimerTimes(engine::DateTime::Parse(stored.TimerStart).value_or(engine::DateTime()),
                  engine::DateTime::Parse(stored.TimerEnd).value_or(engine::DateTime()), stored.SkippedSeconds);
    return fits;
}

// The base is built before the members, so `GetSaveKey` already knows the area when their
// initializers load the keys.
CharsSavedDataManagerBase::CharsSavedDataManagerBase(HubAreaType area)
    : DataManagerBase(area), _blobs(SavedDataHelper::GetFromLibraryJson<Counts>(GetSaveKey(SaveDataKeys::Blobs))),
      _adults(SavedDataHelper::GetFromLibraryJson<Counts>(GetSaveKey(SaveDataKeys::Adults))),
      _charStates(SavedDataHelper::GetFromLibraryJson<States>(GetSaveKey(SaveDataKeys::CharStates))),
      _capsuleSpots(
          SavedDataHelper::GetFromLibraryJson<CapsulesSpotData>(GetSaveKey(SaveDataKeys::CapsuleSpot)).CapsuleSpots) {
    // Renumbering comes before the checks below, so that `LivesIn` judges a capsule by its current
    // kind.
    if (!SavedDataHelper::GetBool(GetSaveKey(SaveDataKeys::IsCharsDataValidated_V1))) {
        FixOldCharacterCodes();
    }
    // Only a damaged save holds a capsule of another area, which has no skin here, or a count beyond any that play
    // reaches, for which the hub would make that many characters.
    for (int spotId = 0; spotId < std::ssize(_capsuleSpots); ++spotId) {
        const CapsuleSpotData& spot = *FindSpot(spotId);
        // Only occupied spots are tested. A locked spot also carries a kind, PinkyHeart by
        // default, and clearing it for that would turn it from Locked into Empty.
        if (spot.CapsuleSpotState() == CapsuleSpotState::Occupied &&
            !SavedValueChecks::LivesIn(area, spot.CapsuleType())) {
            ClearCapsuleSpot(spotId);
        }
    }
    for (Counts* counts : {&_blobs, &_adults}) {
        for (auto& [type, count] : *counts) {
            // Corrected in memory; the file keeps the old number until that count is next saved.
            count = SavedValueChecks::PlausibleSignedCount(count);
        }
    }
}

void CharsSavedDataManagerBase::SeedCounts(std::span<const PombleType> kinds) {
    for (Counts* counts : {&_blobs, &_adults}) {
        // One entry is enough to leave a count alone; kinds still missing from it read as 0
        // through `CountOf`.
        if (counts->empty()) {
            for (const PombleType type : kinds) {
                (*counts)[type] = 0;
            }
        }
    }
}

// Brings all four stores to the new codes and sets the area's flag last. An area without
// characters passes through as well, which writes its empty stores and the flag.
void CharsSavedDataManagerBase::FixOldCharacterCodes() {
    _blobs = CharDataValidator::GetFixedDictionary(_blobs);
    _adults = CharDataValidator::GetFixedDictionary(_adults);
    _charStates = CharDataValidator::GetFixedDictionary(_charStates);
    for (CapsuleSpotData& spot : _capsuleSpots) {
        // Passes the spot's own stage back in, so only the kind changes; state and timer stay.
        spot.SetPomble(CharDataValidator::GetFixedType(spot.CapsuleType()), spot.CapsuleStage());
    }
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Blobs), _blobs);
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Adults), _adults);
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::CharStates), _charStates);
    SaveCapsuleSpots();
    SavedDataHelper::SetBool(GetSaveKey(SaveDataKeys::IsCharsDataValidated_V1), true);
}

int CharsSavedDataManagerBase::BlobCount(PombleType type) const {
    return CountOf(_blobs, type);
}

int CharsSavedDataManagerBase::AdultCount(PombleType type) const {
    return CountOf(_adults, type);
}

void CharsSavedDataManagerBase::AddBlob(PombleType type) {
    ++_blobs[type];
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Blobs), _blobs);
}

void CharsSavedDataManagerBase::AddAdult(PombleType type) {
    ++_adults[type];
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Adults), _adults);
}

void CharsSavedDataManagerBase::RemoveAdult(PombleType type) {
    // There is no floor: a count of 0 becomes -1 and is saved so.
    --_adults[type];
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Adults), _adults);
}

// Saves once after the loop: with 3 blobs of a kind, a list that names it twice leaves 1 in a
// single write.
void CharsSavedDataManagerBase::RemoveBlobs(std::span<const PombleType> types) {
    for (const PombleType type : types) {
        --_blobs[type];
    }
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::Blobs), _blobs);
}

void CharsSavedDataManagerBase::SetCharProgressState(PombleType type, CharProgressState state) {
    const CharProgressState* known = _charStates.Find(type);
    // Relies on the enum being declared in order of progress. An equal state returns without a
    // write, while a kind's first state is stored whatever it is.
    if (known && *known >= state) {
        return;
    }
    _charStates[type] = state;
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::CharStates), _charStates);
}

// Locked spots count as empty, and a house without spots gives true. One reserved or occupied spot
// makes it false.
bool CharsSavedDataManagerBase::AllCapsulesSpotsAreEmpty() const {
    return std::ranges::all_of(_capsuleSpots, [](const CapsuleSpotData& spot) {
        return spot.CapsuleSpotState() == CapsuleSpotState::Empty ||
               spot.CapsuleSpotState() == CapsuleSpotState::Locked;
    });
}

void CharsSavedDataManagerBase::AddCapsuleAndDontSave(PombleType type, int spotId) {
    // With 3 spots, both id 3 and id 7 append the spot with index 3, so the new id may differ from
    // the one passed. The signed comparison sends a negative id to `FindSpot`, which rejects it.
    if (std::cmp_greater_equal(spotId, _capsuleSpots.size())) {
        _capsuleSpots.emplace_back(CapsuleSpotState::Reserved, type, 0);
    } else if (CapsuleSpotData* spot = FindSpot(spotId)) {
        spot->SetPomble(type, 0);
        // The timer of an earlier capsule stays in the spot until `SetCapsuleSpotTimerData`
        // replaces it.
        spot->SetState(CapsuleSpotState::Reserved);
    }
}

// The new spot's id is the list's former size; its kind, stage and timer are the defaults.
void CharsSavedDataManagerBase::AddCapsuleSpotAndDontSave(CapsuleSpotState state) {
    _capsuleSpots.emplace_back(state);
}

void CharsSavedDataManagerBase::UpdateSpawnedCapsuleStage(int spotId, int stage) {
    if (CapsuleSpotData* spot = FindSpot(spotId)) {
        spot->SetStage(stage);
    }
}

void CharsSavedDataManagerBase::ChangeCapsuleSpotState(int spotId, CapsuleSpotState state) {
    if (CapsuleSpotData* spot = FindSpot(spotId)) {
        spot->SetState(state);
        SaveCapsuleSpots();
    }
}

void CharsSavedDataManagerBase::SetCapsuleSpotTimerData(int spotId, engine::DateTime start, engine::DateTime end,
                                                        int skippedSeconds) {
    if (CapsuleSpotData* spot = FindSpot(spotId)) {
        spot->SetTimerTimes(start, end, skippedSeconds);
        SaveCapsuleSpots();
    }
}

void CharsSavedDataManagerBase::SetCapsuleSpotTimerSkippedTime(int spotId, int skippedSeconds) {
    if (CapsuleSpotData* spot = FindSpot(spotId)) {
        // Replaces the total and does not add to it: 90 after 60 leaves 90.
        spot->SetSkippedTime(skippedSeconds);
        SaveCapsuleSpots();
    }
}

void CharsSavedDataManagerBase::ClearCapsuleSpot(int spotId) {
    if (CapsuleSpotData* spot = FindSpot(spotId)) {
        // PinkyHeart is only a filler here; the stage of -1 and the Empty state mark the spot as
        // cleared. Its timer is left as it was.
        spot->SetPomble(PombleType::PinkyHeart, -1);
        spot->SetState(CapsuleSpotState::Empty);
        SaveCapsuleSpots();
    }
}

// Writes the whole list, so saving one spot also stores the changes that other spots had pending
// in memory.
void CharsSavedDataManagerBase::SaveCapsuleSpots() const {
    SavedDataHelper::SetAsLibraryJson(GetSaveKey(SaveDataKeys::CapsuleSpot), CapsulesSpotData{_capsuleSpots});
}

// A spot id from outside the list would reach past it, so it is logged and the operation does nothing.
CapsuleSpotData* CharsSavedDataManagerBase::FindSpot(int spotId) {
    if (spotId < 0 || std::cmp_greater_equal(spotId, _capsuleSpots.size())) {
        engine::Log::Error("Capsule spot {} does not exist in {}", spotId, engine::NameOf(HubType()));
        return nullptr;
    }
    // The list is a deque that grows at its end, so the pointer survives later additions.
    return &_capsuleSpots[static_cast<std::size_t>(spotId)];
}

} // namespace lumbrook
