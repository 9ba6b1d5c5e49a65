#include "game/claw/level/claw_saveable_items_data.hpp"

#include "game/claw/config/spawnables_data.hpp"
#include "game/foundation/files/binary_file_manager.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace {

std::string SaveFileName(HubAreaType area) {
    return fmt::format("{}_{}", ClawSaveableItemsData::TYPE_NAME, area);
}

} // namespace

std::optional<ClawSaveableItemsData> ClawSaveableItemsData::Load(HubAreaType area, const SpawnablesData& spawnables) {
    auto saved = BinaryFileManager().TryReadData<ClawSaveableItemsData>(SaveFileName(area));
    return saved && saved->HasAnyCapsules(spawnables.GetSpawnableItemNames(ItemType::Egg)) ? saved : std::nullopt;
}

void ClawSaveableItemsData::Save(HubAreaType area) const {
    BinaryFileManager().WriteData(*this, SaveFileName(area));
}

bool ClawSaveableItemsData::HasAnyCapsules(std::span<const std::string> eggNames) const {
    return std::ranges::any_of(savedItems, [&](const SaveableItemData& record) {
        return !record.SpawnedInBubble() && std::ranges::count(eggNames, record.key) > 0;
    });
}

} // namespace lumbrook::claw
