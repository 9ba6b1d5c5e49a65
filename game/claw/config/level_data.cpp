/*
 * Writes spawn choices as a JSON object and reads them back, carrying only names and weights.
 */
#include "game/claw/config/level_data.hpp"

namespace lumbrook::claw {

engine::Json SpawnableItemsTable::ToJson() const {
    engine::Json table = engine::Json::Object();
    for (const SpawnableItemData& choice : *this) {
        table.Set(choice.name, choice.weight);
    }
    return table;
}

bool SpawnableItemsTable::FromJson(const engine::Json& json) {
    if (!json.IsObject()) {
        return false;
    }
    // Comes after the type check, so JSON that is no object leaves the old choices untouched.
    clear();
    bool isWhole = true;
    for (const auto& [name, weight] : json.Members()) {
        isWhole &= weight.IsNumber();
        push_back({.name = name, .weight = weight.AsFloat()});
    }
    return isWhole;
}

} // namespace lumbrook::claw
