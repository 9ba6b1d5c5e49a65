#include "game/foundation/saved_data/char_data_validator.hpp"

#include <array>

#include "engine/core/log.hpp"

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

template <class Enum>
bool IsMember(Enum value, std::string_view what) {
    const bool isMember = !engine::NameOf(value).empty();
    if (!isMember) {
        engine::Log::Error("The save holds the unknown {} {}, which is left out", what, value);
    }
    return isMember;
}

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

bool IsKnown(PombleType type) {
    return IsMember(type, "kind");
}

bool IsKnown(FoodTypes food) {
    return IsMember(food, "food");
}

} // namespace lumbrook::CharDataValidator
