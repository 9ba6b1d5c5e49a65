#pragma once

#include "engine/core/random.hpp"
#include "engine/storage/json.hpp"

namespace sturdy {

/// Spoils good input in seeded ways.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// Flips, cuts, repeats and inserts a few stretches.
    std::string Bytes(std::string bytes);
    /// Keeps the document well-formed, and gives about that share of its values awkward ones. JSON inside texts is
    /// spoiled likewise. Members named "k" are keys, and stay.
    engine::Json Values(const engine::Json& json, float share);

private:
    engine::Json AwkwardLike(const engine::Json& value);
    std::size_t Below(std::size_t limit) { return _random.Range(0, static_cast<int>(limit)); }

    engine::RandomStream _random;
};

} // namespace sturdy
