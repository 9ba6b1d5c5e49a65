/*
 * Turns a 64-bit counter into random numbers: `Bits` steps and mixes it, and the other draws are
 * made from `Bits`. The static functions share one stream with a fixed first seed, so runs repeat
 * until `Seed` is called.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {

constinit RandomStream shared(1);

} // namespace

std::uint64_t RandomStream::Bits() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so rounding can never give 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24F;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits, since the width can exceed an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % width));
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

std::uint64_t Random::Bits() {
    return shared.Bits();
}

float Random::Value() {
    return shared.Value();
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0F, 360.0F));
}

} // namespace engine
