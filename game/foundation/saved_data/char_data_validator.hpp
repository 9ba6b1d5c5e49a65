#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumbrook {

/// Renumbers the Beach kinds of saves from earlier versions. Applying it twice moves a kind on again, so every caller
/// guards it with a saved flag.
class CharDataValidator {
public:
    CharDataValidator() = delete;

    static PombleType GetFixedType(PombleType type);
    /// Text that is not the name of a renumbered kind comes back unchanged.
    static std::string GetFixedType(std::string_view name);
    static std::vector<PombleType> GetFixedList(std::vector<PombleType> types);

    template <class Value>
    static engine::OrderedMap<PombleType, Value> GetFixedDictionary(const engine::OrderedMap<PombleType, Value>& map) {
        engine::OrderedMap<PombleType, Value> fixed;
        for (const auto& [type, value] : map) {
            fixed[GetFixedType(type)] = value;
        }
        return fixed;
    }

private:
    /// The names of the renumbered kinds, by their old codes.
    static const std::unordered_map<std::string_view, PombleType>& TypesMap();
};

} // namespace lumbrook
