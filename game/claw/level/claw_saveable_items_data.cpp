#include "game/claw/level/claw_saveable_items_data.hpp"

#include "game/claw/config/spawnables_data.hpp"
#include "game/foundation/files/binary_file_manager.hpp"
#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace {

std::string SaveFileName(HubAreaType area) {
    return fmt::format("{}_{}", ClawSaveableItemsData::TYPE_NAME, area);
}

} // namespace

std::optional<ClawSaveableItemsData> ClawSaveableItemsData::Load(HubAreaType area, const SpawnablesData& spawnables) {
    std::optional<ClawSaveableItemsData> saved;
    return BinaryFileManager().TryReadData(saved, SaveFileName(area)) &&
                   saved->HasAnyCapsules(spawnables.GetSpawnableItemNames(ItemType::Egg))
               ? saved
               : std::nullopt;
}

void ClawSaveableItemsData::Save(HubAreaType area) const {
    BinaryFileManager().WriteData(*this, SaveFileName(area));
}

bool ClawSaveableItemsData::HasAnyCapsules(std::span<const std::string> eggNames) const {
    return std::ranges::any_of(savedItems, [&](const SaveableItemData& record) {
        return !record.SpawnedInBubble() && std::ranges::count(eggNames, record.key) > 0;
    });
}

void ValidateLevelData(HubAreaType area, ClawSaveableItemsData* saved) {
    if (area != HubAreaType::Beach || PlayerData().IsClawGameDataValidated()) {
        return;
    }
    if (saved) {
        for (SaveableItemData& record : saved->savedItems) {
            record.SetNewKey(CharDataValidator::GetFixedType(record.key));
        }
        saved->Save(area);
    }
    PlayerData().SetClawGameDataValidated(true);
}

} // namespace lumbrook::claw
