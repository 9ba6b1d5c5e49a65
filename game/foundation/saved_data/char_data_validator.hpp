#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Renumbers the Beach kinds of saves from earlier versions. Applying it twice moves a kind on again, so every caller
/// guards it with a saved flag.
namespace lumbrook::CharDataValidator {

PombleType GetFixedType(PombleType type);
/// Text that is not the name of a kind comes back unchanged.
std::string GetFixedType(std::string_view name);
std::vector<PombleType> GetFixedList(std::vector<PombleType> types);

template <class Value>
engine::OrderedMap<PombleType, Value> GetFixedDictionary(const engine::OrderedMap<PombleType, Value>& map) {
    engine::OrderedMap<PombleType, Value> fixed;
    for (const auto& [type, value] : map) {
        fixed[GetFixedType(type)] = value;
    }
    return fixed;
}

std::span<const PombleType> KindsOf(HubAreaType area);

// Checks of stored numbers, which log an error for one that the area's scene could not show.
bool LivesIn(HubAreaType area, PombleType type);
bool IsKnown(FoodTypes food);
/// 0 for a count of things that is negative, or beyond any that play can reach.
int PlausibleCount(int count);
/// The same for a count that may go below 0, as a character count does when more are taken than there were.
int PlausibleSignedCount(int count);

} // namespace lumbrook::CharDataValidator
