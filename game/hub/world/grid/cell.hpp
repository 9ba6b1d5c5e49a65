#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace lumbrook::hub {

/// A cell has exactly one of these; combined with `|` they make a set of allowed or forbidden types.
enum class CellType { Walkable = 1, Restricted = 2, NonWalkable = 4 };

constexpr CellType operator|(CellType a, CellType b) {
    return static_cast<CellType>(static_cast<int>(a) | static_cast<int>(b));
}

/// One square of the floor. It does not outlive its grid's generation, so keep positions and not cells.
struct Cell {
    /// The column along world x and the row along world z.
    engine::Vec2i position{0};
    CellType cellType = CellType::Walkable;
    /// Reserved by a character that stands here or walks here.
    bool isOccupied = false;
    std::vector<const Cell*> neighbours{};

    bool IsOneOf(CellType types) const { return (static_cast<int>(cellType) & static_cast<int>(types)) != 0; }
    bool IsFree(CellType allowedTypes) const { return !isOccupied && IsOneOf(allowedTypes); }
};

} // namespace lumbrook::hub
