#include "game/foundation/saved_data/char_data_validator.hpp"

#include <array>

namespace lumbrook::CharDataValidator {
namespace {

struct Move {
    PombleType from;
    PombleType to;
};

constexpr std::array<Move, 5> MOVES{{
    {PombleType::Palmie, PombleType::Wavie},
    {PombleType::Wavie, PombleType::Fin},
    {PombleType::Fin, PombleType::Bloom},
    {PombleType::Bloom, PombleType::Octo},
    {PombleType::Octo, PombleType::Midnight},
}};

} // namespace

PombleType GetFixedType(PombleType type) {
    for (const Move& move : MOVES) {
        if (move.from == type) {
            return move.to;
        }
    }
    return type;
}

std::string GetFixedType(std::string_view name) {
    for (const Move& move : MOVES) {
        if (engine::NameOf(move.from) == name) {
            return std::string(engine::NameOf(move.to));
        }
    }
    return std::string(name);
}

std::vector<PombleType> GetFixedList(std::vector<PombleType> types) {
    for (PombleType& type : types) {
        type = GetFixedType(type);
    }
    return types;
}

} // namespace lumbrook::CharDataValidator
