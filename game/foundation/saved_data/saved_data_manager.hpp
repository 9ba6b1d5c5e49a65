#pragma once

#include "game/foundation/saved_data/area_data_managers.hpp"
#include "game/foundation/saved_data/iap_saved_data_manager.hpp"
#include "game/foundation/saved_data/player_data_manager.hpp"
#include "game/foundation/saved_data/tracking_data_manager.hpp"
#include "game/foundation/saved_data/tutorials_saved_data_manager.hpp"

#include <array>
#include <optional>

namespace lumbrook {

/// The one entry to all saved game state. It is loaded on first use, which must come after the store has started,
/// and is never reloaded.
class SavedDataManager {
public:
    static SavedDataManager& Instance();

    lumbrook::PlayerDataManager& PlayerDataManager();
    TutorialsSavedDataManager& TutorialDataManager();
    lumbrook::TrackingDataManager& TrackingDataManager();
    const IAPSavedDataManager& IAPDataManager() const { return _iap; }

    /// The managers of the area that is current at the moment of the call.
    HubDataManagerBase& HubDataManager();
    RewardsSavedDataManagerBase& RewardsDataManager();
    CharsSavedDataManagerBase& CharsDataManager();

    HubDataManagerBase& SpecificHubDataManager(HubAreaType area);
    RewardsSavedDataManagerBase& SpecificRewardsDataManager(HubAreaType area);
    CharsSavedDataManagerBase& SpecificCharsDataManager(HubAreaType area);

private:
    /// By `HubAreaType`.
    template <class Manager>
    using PerArea = std::array<Manager*, 3>;

    SavedDataManager() = default;
    /// The views below point into it.
    SavedDataManager(const SavedDataManager&) = delete;
    SavedDataManager& operator=(const SavedDataManager&) = delete;

    // Loaded in this order: the hubs, then the rewards, then the characters.
    HomeHubDataManagerBase _homeHub;
    YardHubDataManagerBase _yardHub;
    BeachHubDataManagerBase _beachHub;
    HomeRewardsSavedDataManager _homeRewards;
    YardRewardsSavedDataManager _yardRewards;
    BeachRewardsSavedDataManager _beachRewards;
    HomeCharsSavedDataManager _homeChars;
    YardCharsSavedDataManager _yardChars;
    BeachCharsSavedDataManager _beachChars;
    PerArea<HubDataManagerBase> _hubDataManagers{&_homeHub, &_yardHub, &_beachHub};
    PerArea<RewardsSavedDataManagerBase> _rewardDataManagers{&_homeRewards, &_yardRewards, &_beachRewards};
    PerArea<CharsSavedDataManagerBase> _charsDataManagers{&_homeChars, &_yardChars, &_beachChars};
    std::optional<lumbrook::PlayerDataManager> _playerDataManager;
    std::optional<TutorialsSavedDataManager> _tutorialsDataManager;
    std::optional<lumbrook::TrackingDataManager> _trackingDataManager;
    IAPSavedDataManager _iap;
};

/// Shorthands for the managers that nearly every feature needs; all but the player's are those of the current area.
PlayerDataManager& PlayerData();
HubDataManagerBase& HubData();
RewardsSavedDataManagerBase& RewardsData();
CharsSavedDataManagerBase& CharsData();

} // namespace lumbrook
