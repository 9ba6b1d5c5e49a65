#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {

/// A small seedable generator (SplitMix64), for whatever must not disturb the game's own sequence.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);

private:
    std::uint64_t _state;
};

/// The game's source of chance. Main thread only, and not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static std::uint64_t Bits();
    static float Value();
    static float Range(float min, float max);
    /// Excludes `max`; an empty range gives `min`.
    static int Range(int min, int max);
    static bool Chance(float probability) { return Value() < probability; }
    static Vec2 InsideUnitCircle();

    /// One element of a range that is not empty.
    template <class Items>
    static decltype(auto) Pick(Items&& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    static void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }
};

} // namespace engine
