/*
 * Keeps the player's current area, balances, flags and area records in memory, read from the
 * key-value store when the object is built. Getters answer from memory, and each setter changes
 * the member and then writes the same value under its key, so the two agree after the call. The
 * area records form one list under one key: a lookup by area finds the record, and a change to the
 * list writes all of it again.
 */
#include "game/foundation/saved_data/player_data_manager.hpp"

#include "game/foundation/saved_data/saved_data_helper.hpp"
#include "game/foundation/saved_data/saved_value_checks.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

using SaveDataKeys = PlayerDataManager::SaveDataKeys;

/// A balance is stored as it is; only one read from a damaged save is held in bounds.
int ReadBalance(SaveDataKeys key) {
    // An absent or unreadable balance arrives here as 0. 2,000,000,000 becomes 1,000,000,000,
    // while -5 stays -5, since debts within the limit are kept.
    return SavedValueChecks::PlausibleBalance(SavedDataHelper::GetInt(key));
}

/// A number that names no area comes only from a damaged save; it reads as the first area, as if absent, since the
/// current area's managers are looked up by it.
HubAreaType ReadCurrentArea() {
    return engine::EnumFromInt<HubAreaType>(SavedDataHelper::GetInt(SaveDataKeys::LastSavedArea))
        .value_or(HubAreaType::Home);
}

} // namespace

// Loading writes nothing back: a clamped balance or a replaced area reaches the store only through
// a later setter call. Without readable area records the list starts with Home alone.
PlayerDataManager::PlayerDataManager()
    : _currentArea(ReadCurrentArea()), _coins(ReadBalance(SaveDataKeys::Coins)),
      _materials(ReadBalance(SaveDataKeys::Materials)),
      _isMapEnabled(SavedDataHelper::GetBool(SaveDataKeys::IsMapEnabled)),
      _isClawGameDataValidated(SavedDataHelper::GetBool(SaveDataKeys::IsClawGameDataValidated_V1)),
      _dataCollection(SavedDataHelper::GetFromLibraryJson(
          SaveDataKeys::AreaStateData,
          HubAreaStateDataCollection{{{.AreaType = HubAreaType::Home, .IsUnlocked = true}}})) {}

void PlayerDataManager::SetCurrentArea(HubAreaType area) {
    _currentArea = area;
    // The area is saved as its number, so reordering `HubAreaType` would make existing saves name
    // another area.
    SavedDataHelper::SetInt(SaveDataKeys::LastSavedArea, static_cast<int>(area));
}

void PlayerDataManager::SetCoins(int coins) {
    _coins = coins;
    SavedDataHelper::SetInt(SaveDataKeys::Coins, coins);
}

void PlayerDataManager::SetMaterials(int materials) {
    _materials = materials;
    SavedDataHelper::SetInt(SaveDataKeys::Materials, materials);
}

void PlayerDataManager::SetMapEnabled(bool value) {
    _isMapEnabled = value;
    SavedDataHelper::SetBool(SaveDataKeys::IsMapEnabled, value);
}

void PlayerDataManager::SetClawGameDataValidated(bool value) {
    _isClawGameDataValidated = value;
    SavedDataHelper::SetBool(SaveDataKeys::IsClawGameDataValidated_V1, value);
}

bool PlayerDataManager::IsAreaComplete(HubAreaType area) {
    if (const HubAreaStateData* state = FindArea(area)) {
        return state->IsCompleted;
    }
    // The new record has both flags false. As it is now found, a second query for the same area
    // writes nothing.
    _dataCollection.List.push_back({.AreaType = area});
    SaveAreas();
    return false;
}

void PlayerDataManager::SetAreaComplete(HubAreaType area) {
    if (HubAreaStateData* state = FindArea(area)) {
        state->IsCompleted = true;
    } else {
        _dataCollection.List.push_back({.AreaType = area, .IsUnlocked = true, .IsCompleted = true});
    }
    SaveAreas();
}

// Points into the list's own storage, so the result is valid only until a record is added. If two
// records name the same area, the first one is used.
HubAreaStateData* PlayerDataManager::FindArea(HubAreaType area) {
    const auto state = std::ranges::find(_dataCollection.List, area, &HubAreaStateData::AreaType);
    return state == _dataCollection.List.end() ? nullptr : &*state;
}

void PlayerDataManager::SaveAreas() const {
    SavedDataHelper::SetAsLibraryJson(SaveDataKeys::AreaStateData, _dataCollection);
}

} // namespace lumbrook
