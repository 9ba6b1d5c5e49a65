#pragma once

#include "tools/bake/sprites/art_library.hpp"

#include <array>
#include <optional>

namespace bake {

/// One sprite as plain, self-contained SVG: uses, parameters, classes and colour names are all resolved.
struct Drawing {
    std::string name;
    std::string file;
    std::string markup;
    /// x, y, width, height. Without it the sprite is fitted to its ink.
    std::optional<std::array<double, 4>> box;
    std::optional<std::array<double, 4>> slice;
    /// Pixels for each SVG unit.
    double scale = 1;

    /// All that its pixels depend on, for the cache.
    std::string Recipe() const;
};

Drawing Compose(const ArtLibrary& library, const std::string& spriteName);

} // namespace bake
