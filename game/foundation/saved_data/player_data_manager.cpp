#include "game/foundation/saved_data/player_data_manager.hpp"

#include "game/foundation/saved_data/saved_data_helper.hpp"

#include <algorithm>

namespace lumbrook {
namespace {

using namespace SavedDataHelper;
using engine::NameOf;

ENGINE_ENUM(SaveDataKeys, LastSavedArea, AreaStateData, SfxEnabled, MusicEnabled, Coins, Materials, IsMapEnabled,
            IsClawGameDataValidated_V1);

/// Leaves room for any sum of rewards.
int ReadBalance(SaveDataKeys key) {
    constexpr int LARGEST = 1'000'000'000;
    return std::clamp(GetInt(NameOf(key)), -LARGEST, LARGEST);
}

HubAreaType ReadCurrentArea() {
    if (const auto area = engine::EnumFromInt<HubAreaType>(GetInt(NameOf(SaveDataKeys::LastSavedArea)))) {
        return *area;
    }
    LogUnreadable(NameOf(SaveDataKeys::LastSavedArea));
    return HubAreaType::Home;
}

} // namespace

PlayerDataManager::PlayerDataManager()
    : _currentArea(ReadCurrentArea()), _coins(ReadBalance(SaveDataKeys::Coins)),
      _materials(ReadBalance(SaveDataKeys::Materials)), _isMapEnabled(GetBool(NameOf(SaveDataKeys::IsMapEnabled))),
      _isClawGameDataValidated(GetBool(NameOf(SaveDataKeys::IsClawGameDataValidated_V1))),
      _dataCollection(
          GetFromLibraryJson(NameOf(SaveDataKeys::AreaStateData),
                             HubAreaStateDataCollection{{{.AreaType = HubAreaType::Home, .IsUnlocked = true}}})) {}

void PlayerDataManager::SetCurrentArea(HubAreaType area) {
    _currentArea = area;
    SetInt(NameOf(SaveDataKeys::LastSavedArea), static_cast<int>(area));
}

void PlayerDataManager::SetCoins(int coins) {
    _coins = coins;
    SetInt(NameOf(SaveDataKeys::Coins), coins);
}

void PlayerDataManager::SetMaterials(int materials) {
    _materials = materials;
    SetInt(NameOf(SaveDataKeys::Materials), materials);
}

void PlayerDataManager::SetMapEnabled(bool value) {
    _isMapEnabled = value;
    SetBool(NameOf(SaveDataKeys::IsMapEnabled), value);
}

void PlayerDataManager::SetClawGameDataValidated(bool value) {
    _isClawGameDataValidated = value;
    SetBool(NameOf(SaveDataKeys::IsClawGameDataValidated_V1), value);
}

bool PlayerDataManager::IsAreaComplete(HubAreaType area) {
    if (const HubAreaStateData* state = FindArea(area)) {
        return state->IsCompleted;
    }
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

HubAreaStateData* PlayerDataManager::FindArea(HubAreaType area) {
    const auto state = std::ranges::find(_dataCollection.List, area, &HubAreaStateData::AreaType);
    return state == _dataCollection.List.end() ? nullptr : &*state;
}

void PlayerDataManager::SaveAreas() const {
    SetAsLibraryJson(NameOf(SaveDataKeys::AreaStateData), _dataCollection);
}

} // namespace lumbrook
