/*
 * Derives how far each kind of an area has come from the saved adults, blobs and capsules, walking
 * the chain in order and stopping at the first kind without an adult. The results stay in a map
 * that the queries read, so they are only as fresh as the last UpdateProgress. A state about to be
 * saved can be passed in, and is compared with the saved one to decide whether it is news.
 */
#include "game/foundation/shared/merge_progress_data_manager.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>
#include <utility>

namespace lumbrook {

// The chain must not be empty, as at(0) throws then. It is declared before the latest unlocked
// kind and so is already filled when that is initialised.
MergeProgressDataManager::MergeProgressDataManager(std::vector<PombleType> pombleTypes, HubAreaType hubArea)
    : _typesForProgression(std::move(pombleTypes)), _latestUnlockedPomble{.type = _typesForProgression.at(0)},
      _hubDataManager(SavedDataManager::Instance().SpecificHubDataManager(hubArea)),
      _rewardsDataManager(SavedDataManager::Instance().SpecificRewardsDataManager(hubArea)),
      _charsDataManager(SavedDataManager::Instance().SpecificCharsDataManager(hubArea)) {
    UpdateProgress();
}

void MergeProgressDataManager::UpdateProgress(std::optional<PombleProgress> reached) {
    for (const PombleType type : _typesForProgression) {
        CharProgressState state = GetCharStateOfType(type);
        if (reached && reached->type == type) {
            // The saved data does not hold the reached state yet, so the further of the two
            // counts: Blob saved and Adult reached gives Adult, which also lets the walk go on to
            // the next kind.
            state = std::max(state, reached->state);
        }
        _collectedChars[type] = state;
        if (state != CharProgressState::Adult) {
            break;
        }
    }
    if (!reached) {
        return;
    }
    const auto* saved = _charsDataManager.CharStates().Find(reached->type);
    // With Blob saved, reaching Adult is new but reaching Blob again is not. A kind with no saved
    // state is new at whatever state it reaches.
    if (!saved || *saved < reached->state) {
        _latestUnlockedPomble = *reached;
        _hasUnlockedNewPombleOrState = true;
    }
}

bool MergeProgressDataManager::HasUnlockedNewPombleOrState() {
    return std::exchange(_hasUnlockedNewPombleOrState, false);
}

bool MergeProgressDataManager::IsTypeUnlocked(PombleType type, CharProgressState expectedState) const {
    // Kinds the walk has not come to have no entry, so the answer for them is false even when
    // Unknown is asked for.
    const CharProgressState* state = _collectedChars.Find(type);
    return state && *state == expectedState;
}

bool MergeProgressDataManager::IsProgressionCompleted() const {
    return std::ranges::all_of(_typesForProgression,
                               [this](PombleType type) { return IsTypeUnlocked(type, CharProgressState::Adult); });
}

CharProgressState MergeProgressDataManager::GetCharStateOfType(PombleType type) const {
    // Checked from the furthest state down, so a kind with both an adult and a capsule counts as
    // Adult.
    if (_charsDataManager.AdultCount(type) > 0) {
        return CharProgressState::Adult;
    }
    if (_charsDataManager.BlobCount(type) > 0) {
        return CharProgressState::Blob;
    }
    return HasCapsule(type) ? CharProgressState::Capsule : CharProgressState::Unknown;
}

// A capsule may be in the inventory, among the claw rewards or on a spot; a spot's kind counts
// only while the spot is Occupied.
bool MergeProgressDataManager::HasCapsule(PombleType type) const {
    const auto isInInventory = [type](const InventoryCapsule& capsule) { return capsule->Type() == type; };
    const auto isOnSpot = [type](const CapsuleSpotData& spot) {
        return spot.CapsuleSpotState() == CapsuleSpotState::Occupied && spot.CapsuleType() == type;
    };
    return std::ranges::any_of(_hubDataManager.InventoryCapsules(), isInInventory) ||
           std::ranges::count(_rewardsDataManager.ClawRewardsCapsules(), type) > 0 ||
           std::ranges::any_of(_charsDataManager.CapsuleSpots(), isOnSpot);
}

} // namespace lumbrook
