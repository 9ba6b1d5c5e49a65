/*
 * Moves a renumbered kind one step along a chain, whether it comes as a value, a name or a list.
 */
#include "game/foundation/saved_data/char_data_validator.hpp"

#include <algorithm>
#include <array>

namespace lumbrook {
namespace {

/// The old codes of the renumbered kinds, each followed by the one it became.
constexpr std::array<PombleType, 6> RENUMBERED{PombleType::Palmie, PombleType::Wavie, PombleType::Fin,
                                               PombleType::Bloom,  PombleType::Octo,  PombleType::Midnight};

} // namespace

const std::unordered_map<std::string_view, PombleType>& CharDataValidator::TypesMap() {
    static const std::unordered_map<std::string_view, PombleType> types = [] {
        std::unordered_map<std::string_view, PombleType> map;
        // Stops before the last entry: Midnight is only a target, so its name is no key.
        for (std::size_t index = 0; index + 1 < RENUMBERED.size(); ++index) {
            map.emplace(engine::NameOf(RENUMBERED[index]), RENUMBERED[index]);
        }
        return map;
    }();
    return types;
}

PombleType CharDataValidator::GetFixedType(PombleType type) {
    // The search leaves out the last entry, so a hit has a successor: Palmie gives Wavie, Octo
    // gives Midnight, and Midnight stays as it is.
    const auto found = std::ranges::find(RENUMBERED.begin(), RENUMBERED.end() - 1, type);
    return found == RENUMBERED.end() - 1 ? type : *std::next(found);
}

std::string CharDataValidator::GetFixedType(std::string_view name) {
    const auto found = TypesMap().find(name);
    return std::string(found == TypesMap().end() ? name : engine::NameOf(GetFixedType(found->second)));
}

std::vector<PombleType> CharDataValidator::GetFixedList(std::vector<PombleType> types) {
    // Each element moves once on its own, so the list Palmie, Wavie becomes Wavie, Fin.
    for (PombleType& type : types) {
        type = GetFixedType(type);
    }
    return types;
}

} // namespace lumbrook
