#pragma once

#include "engine/core/enum_names.hpp"
#include "game/foundation/shared/enums.hpp"

#include <algorithm>
#include <array>
#include <span>

/// Checks of stored values that no version of the game writes, so that only a damaged save holds them. The managers
/// leave such a value out quietly, as if it were absent, or hold it within limits where leaving it out would lose
/// what the player has.
namespace lumbrook::SavedValueChecks {

/// The five kinds that an area counts, in the order its counts are seeded.
inline std::span<const PombleType> KindsOf(HubAreaType area) {
    static constexpr std::array<std::array<PombleType, 5>, 3> KINDS{{
        {PombleType::PinkyHeart, PombleType::Clover, PombleType::Bubbles, PombleType::Scientist, PombleType::Spark},
        {PombleType::Cloudy, PombleType::Bounce, PombleType::Blossom, PombleType::Acorn, PombleType::Firefly},
        {PombleType::Wavie, PombleType::Fin, PombleType::Bloom, PombleType::Octo, PombleType::Midnight},
    }};
    return KINDS.at(static_cast<std::size_t>(area));
}

/// A kind of another area has no skin in this one.
inline bool LivesIn(HubAreaType area, PombleType type) {
    return std::ranges::count(KindsOf(area), type) > 0;
}

inline bool IsKnown(FoodTypes food) {
    return !engine::NameOf(food).empty();
}

/// Far beyond any count that play reaches. The hub holds one object for each character and each food item that is
/// counted, so a count near the int limits from a damaged save would exhaust the memory before the hub came up.
inline constexpr int LARGEST_COUNT = 100'000;

/// 0 for a count beyond `LARGEST_COUNT` either way. A character count may go below 0, when more are taken than there
/// were.
inline int PlausibleSignedCount(int count) {
    return count >= -LARGEST_COUNT && count <= LARGEST_COUNT ? count : 0;
}

/// Coins and materials are held within a billion either way: the game adds rewards to them and takes prices from them
/// in plain ints, which would overflow next to the int limits.
inline int PlausibleBalance(int balance) {
    constexpr int LARGEST_BALANCE = 1'000'000'000;
    return std::clamp(balance, -LARGEST_BALANCE, LARGEST_BALANCE);
}

} // namespace lumbrook::SavedValueChecks
