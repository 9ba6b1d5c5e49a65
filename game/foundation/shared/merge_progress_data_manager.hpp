#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <vector>

namespace lumbrook {

class CharsSavedDataManagerBase;
class HubDataManagerBase;
class RewardsSavedDataManagerBase;

struct PombleProgress {
    PombleType type = PombleType::PinkyHeart;
    CharProgressState state = CharProgressState::Unknown;
};

/// How far the player has come along an area's chain of kinds.
class IMergeProgressData {
public:
    virtual ~IMergeProgressData() = default;

    virtual const std::vector<PombleType>& TypesForProgression() const = 0;
    virtual PombleProgress LatestUnlockedPomble() const = 0;
    /// Asking clears it.
    virtual bool HasUnlockedNewPombleOrState() = 0;
    /// True only for exactly that state.
    virtual bool IsTypeUnlocked(PombleType type, CharProgressState expectedState) const = 0;
    virtual bool IsProgressionCompleted() const = 0;
};

/// Works merge progress out from an area's saved data. A kind counts only once every kind before it has an adult.
class MergeProgressDataManager : public IMergeProgressData {
public:
    MergeProgressDataManager(std::vector<PombleType> pombleTypes, HubAreaType hubArea);

    /// `reached` is a state that is about to be saved; call this before saving it, or it is not noticed as new.
    void UpdateProgress(std::optional<PombleProgress> reached = {});

    const std::vector<PombleType>& TypesForProgression() const override { return _typesForProgression; }
    PombleProgress LatestUnlockedPomble() const override { return _latestUnlockedPomble; }
    bool HasUnlockedNewPombleOrState() override;
    bool IsTypeUnlocked(PombleType type, CharProgressState expectedState) const override;
    bool IsProgressionCompleted() const override;

private:
    CharProgressState GetCharStateOfType(PombleType type) const;

    bool HasCapsule(PombleType type) const;

    std::vector<PombleType> _typesForProgression;
    engine::OrderedMap<PombleType, CharProgressState> _collectedChars;
    PombleProgress _latestUnlockedPomble;
    bool _hasUnlockedNewPombleOrState = false;
    /// The saved data of the tracked area.
    HubDataManagerBase& _hubDataManager;
    RewardsSavedDataManagerBase& _rewardsDataManager;
    CharsSavedDataManagerBase& _charsDataManager;
};

} // namespace lumbrook
