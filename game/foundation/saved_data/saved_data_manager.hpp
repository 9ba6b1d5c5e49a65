#pragma once

#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"
#include "game/foundation/saved_data/hub_data_manager_base.hpp"
#include "game/foundation/saved_data/iap_saved_data_manager.hpp"
#include "game/foundation/saved_data/player_data_manager.hpp"
#include "game/foundation/saved_data/rewards_saved_data_manager_base.hpp"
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
    template <class Manager>
    using PerArea = std::array<Manager, 3>;

    SavedDataManager();

    PerArea<HubDataManagerBase> _hubs;
    PerArea<RewardsSavedDataManagerBase> _rewards;
    PerArea<CharsSavedDataManagerBase> _chars;
    std::optional<lumbrook::PlayerDataManager> _player;
    std::optional<TutorialsSavedDataManager> _tutorials;
    std::optional<lumbrook::TrackingDataManager> _tracking;
    IAPSavedDataManager _iap;
};

/// Shorthands for the managers that nearly every feature needs; all but the player's are those of the current area.
PlayerDataManager& PlayerData();
HubDataManagerBase& HubData();
RewardsSavedDataManagerBase& RewardsData();
CharsSavedDataManagerBase& CharsData();

} // namespace lumbrook
