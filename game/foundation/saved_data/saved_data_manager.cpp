/*
 * Hands out the saved-data managers through one shared instance. The area managers are built
 * together with it, the player, tutorial and tracking managers when first asked for. A call that
 * names no area takes the current one from the player's manager, so a reference it returned
 * earlier still belongs to the old area after a change.
 */
#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook {
namespace {

// Later calls ignore the arguments and return the same object, so references to it stay valid.
template <class Manager, class... Args>
Manager& LoadOnce(std::optional<Manager>& manager, const Args&... args) {
    return manager ? *manager : manager.emplace(args...);
}

} // namespace

SavedDataManager& SavedDataManager::Instance() {
    // The area managers load while this static is being built, so their constructors must not call
    // `Instance()`: re-entering the initialisation is undefined behaviour.
    static SavedDataManager instance;
    return instance;
}

PlayerDataManager& SavedDataManager::PlayerDataManager() {
    return LoadOnce(_playerDataManager);
}

TutorialsSavedDataManager& SavedDataManager::TutorialDataManager() {
    return LoadOnce(_tutorialsDataManager, PlayerDataManager());
}

TrackingDataManager& SavedDataManager::TrackingDataManager() {
    return LoadOnce(_trackingDataManager);
}

HubDataManagerBase& SavedDataManager::HubDataManager() {
    return SpecificHubDataManager(PlayerDataManager().CurrentArea());
}

RewardsSavedDataManagerBase& SavedDataManager::RewardsDataManager() {
    return SpecificRewardsDataManager(PlayerDataManager().CurrentArea());
}

CharsSavedDataManagerBase& SavedDataManager::CharsDataManager() {
    return SpecificCharsDataManager(PlayerDataManager().CurrentArea());
}

HubDataManagerBase& SavedDataManager::SpecificHubDataManager(HubAreaType area) {
    // The area's number is the index, so the array must follow the order of `HubAreaType`. A
    // number outside 0 to 2 throws `std::out_of_range`.
    return *_hubDataManagers.at(static_cast<std::size_t>(area));
}

RewardsSavedDataManagerBase& SavedDataManager::SpecificRewardsDataManager(HubAreaType area) {
    return *_rewardDataManagers.at(static_cast<std::size_t>(area));
}

CharsSavedDataManagerBase& SavedDataManager::SpecificCharsDataManager(HubAreaType area) {
    return *_charsDataManagers.at(static_cast<std::size_t>(area));
}

PlayerDataManager& PlayerData() {
    return SavedDataManager::Instance().PlayerDataManager();
}

HubDataManagerBase& HubData() {
    return SavedDataManager::Instance().HubDataManager();
}

RewardsSavedDataManagerBase& RewardsData() {
    return SavedDataManager::Instance().RewardsDataManager();
}

CharsSavedDataManagerBase& CharsData() {
    return SavedDataManager::Instance().CharsDataManager();
}

} // namespace lumbrook
