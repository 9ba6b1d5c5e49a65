#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace lumbrook {

struct HubAreaStateData {
    HubAreaType AreaType = HubAreaType::Home;
    bool IsUnlocked = false;
    bool IsCompleted = false;

    ENGINE_RECORD(AreaType, IsUnlocked, IsCompleted)
};

struct HubAreaStateDataCollection {
    std::vector<HubAreaStateData> List;

    ENGINE_RECORD(List)
};

/// The saved state that belongs to the player rather than to an area. Every setter writes its key at once.
class PlayerDataManager {
public:
    /// The player's keys; the sound switches are kept for their numbers only, as the settings hold them.
    ENGINE_NESTED_ENUM(SaveDataKeys, LastSavedArea, AreaStateData, SfxEnabled, MusicEnabled, Coins, Materials,
                       IsMapEnabled, IsClawGameDataValidated_V1);

    PlayerDataManager();

    HubAreaType CurrentArea() const { return _currentArea; }
    void SetCurrentArea(HubAreaType area);
    int Coins() const { return _coins; }
    /// Not clamped: whoever spends checks the balance first.
    void SetCoins(int coins);
    int Materials() const { return _materials; }
    void SetMaterials(int materials);
    bool IsMapEnabled() const { return _isMapEnabled; }
    void SetMapEnabled(bool value);
    bool IsClawGameDataValidated() const { return _isClawGameDataValidated; }
    void SetClawGameDataValidated(bool value);

    /// Every area is open from the start.
    bool IsAreaUnlocked(HubAreaType) const { return true; }
    /// Adds and saves a record for an area that has none.
    bool IsAreaComplete(HubAreaType area);
    void SetAreaComplete(HubAreaType area);

private:
    HubAreaStateData* FindArea(HubAreaType area);
    void SaveAreas() const;

    HubAreaType _currentArea;
    int _coins;
    int _materials;
    bool _isMapEnabled;
    bool _isClawGameDataValidated;
    HubAreaStateDataCollection _dataCollection;
};

} // namespace lumbrook
