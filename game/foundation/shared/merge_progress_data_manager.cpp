#include "game/foundation/shared/merge_progress_data_manager.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>
#include <utility>

namespace lumbrook {
namespace {

bool HasCapsule(HubAreaType area, PombleType type) {
    SavedDataManager& saved = SavedDataManager::Instance();
    const auto isInInventory = [type](const InventoryCapsule& capsule) { return capsule->type == type; };
    const auto isOnSpot = [type](const CapsuleSpotData& spot) {
        return spot.capsuleSpotState == CapsuleSpotState::Occupied && spot.capsuleType == type;
    };
    return std::ranges::any_of(saved.SpecificHubDataManager(area).InventoryCapsules(), isInInventory) ||
           std::ranges::count(saved.SpecificRewardsDataManager(area).ClawRewardsCapsules(), type) > 0 ||
           std::ranges::any_of(saved.SpecificCharsDataManager(area).CapsuleSpots(), isOnSpot);
}

} // namespace

MergeProgressDataManager::MergeProgressDataManager(std::vector<PombleType> pombleTypes, HubAreaType hubArea)
    : _area(hubArea),
      _typesForProgression(std::move(pombleTypes)), _latestUnlockedPomble{.type = _typesForProgression.at(0)} {
    UpdateProgress();
}

void MergeProgressDataManager::UpdateProgress(std::optional<PombleProgress> reached) {
    for (const PombleType type : _typesForProgression) {
        CharProgressState state = GetCharStateOfType(type);
        if (reached && reached->type == type) {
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
    const auto* saved = SavedDataManager::Instance().SpecificCharsDataManager(_area).CharStates().Find(reached->type);
    if (!saved || *saved < reached->state) {
        _latestUnlockedPomble = *reached;
        _hasUnlockedNewPombleOrState = true;
    }
}

bool MergeProgressDataManager::HasUnlockedNewPombleOrState() {
    return std::exchange(_hasUnlockedNewPombleOrState, false);
}

bool MergeProgressDataManager::IsTypeUnlocked(PombleType type, CharProgressState expectedState) const {
    const CharProgressState* state = _collectedChars.Find(type);
    return state && *state == expectedState;
}

bool MergeProgressDataManager::IsProgressionCompleted() const {
    return std::ranges::all_of(_typesForProgression,
                               [this](PombleType type) { return IsTypeUnlocked(type, CharProgressState::Adult); });
}

CharProgressState MergeProgressDataManager::GetCharStateOfType(PombleType type) const {
    const CharsSavedDataManagerBase& chars = SavedDataManager::Instance().SpecificCharsDataManager(_area);
    if (chars.AdultCount(type) > 0) {
        return CharProgressState::Adult;
    }
    if (chars.BlobCount(type) > 0) {
        return CharProgressState::Blob;
    }
    return HasCapsule(_area, type) ? CharProgressState::Capsule : CharProgressState::Unknown;
}

} // namespace lumbrook
