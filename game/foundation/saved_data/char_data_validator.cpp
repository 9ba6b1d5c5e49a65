#include "game/foundation/saved_data/char_data_validator.hpp"

#include <algorithm>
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

/// The kinds that each area counts, by `HubAreaType`.
constexpr std::array<std::array<PombleType, 5>, 3> KINDS{{
    {PombleType::PinkyHeart, PombleType::Clover, PombleType::Bubbles, PombleType::Scientist, PombleType::Spark},
    {PombleType::Cloudy, PombleType::Bounce, PombleType::Blossom, PombleType::Acorn, PombleType::Firefly},
    {PombleType::Wavie, PombleType::Fin, PombleType::Bloom, PombleType::Octo, PombleType::Midnight},
}};

constexpr int LARGEST_COUNT = 100'000;

bool Accept(bool isUsable, std::string_view what, auto value) {
    if (!isUsable) {
        engine::Log::Error("The save holds the unknown {} {}, which is left out", what, value);
    }
    return isUsable;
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

std::span<const PombleType> KindsOf(HubAreaType area) {
    return KINDS.at(static_cast<std::size_t>(area));
}

bool LivesIn(HubAreaType area, PombleType type) {
    return Accept(std::ranges::count(KindsOf(area), type) > 0, "kind", type);
}

bool IsKnown(FoodTypes food) {
    return Accept(!engine::NameOf(food).empty(), "food", food);
}

int PlausibleCount(int count) {
    return Accept(count >= 0 && count <= LARGEST_COUNT, "count", count) ? count : 0;
}

int PlausibleSignedCount(int count) {
    return Accept(count >= -LARGEST_COUNT && count <= LARGEST_COUNT, "count", count) ? count : 0;
}

} // namespace lumbrook::CharDataValidator
