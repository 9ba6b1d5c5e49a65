#pragma once

#include "engine/core/math.hpp"

#include <cstdlib>
#include <vector>

namespace lumbrook::hub {

/// A cell has exactly one of these; combined with `|` they make a set of allowed or forbidden types.
enum class CellType { Walkable = 1, Restricted = 2, NonWalkable = 4 };

constexpr CellType operator|(CellType a, CellType b) {
    return static_cast<CellType>(static_cast<int>(a) | static_cast<int>(b));
}

/// One square of the floor. It does not outlive its grid's generation, so keep positions and not cells.
///
/// It also carries the path search's figures for itself. They are scratch: a search writes a cell's cost before it
/// reads it, the start's aside, whose old cost shifts every cost of the search alike and so changes nothing.
struct Cell {
    /// The column along world x and the row along world z.
    engine::Vec2i position{0};
    hub::CellType cellType = hub::CellType::Walkable;
    /// Reserved by a character that stands here or walks here.
    bool isOccupied = false;
    std::vector<const Cell*> neighbours{};

    Cell(engine::Vec2i cellPosition, hub::CellType type, bool occupied)
        : position(cellPosition), cellType(type), isOccupied(occupied) {}

    int X() const { return position.x; }
    int Y() const { return position.y; }
    hub::CellType CellType() const { return cellType; }
    bool IsOccupied() const { return isOccupied; }
    const std::vector<const Cell*>& Neighbours() const { return neighbours; }
    void SetNeighbours(std::vector<const Cell*> list) { neighbours = std::move(list); }

    bool IsOneOf(hub::CellType types) const { return (static_cast<int>(cellType) & static_cast<int>(types)) != 0; }
    bool IsFree(hub::CellType allowedTypes) const { return !isOccupied && IsOneOf(allowedTypes); }

    int Cost() const { return _cost; }
    /// In cells, not in costs: the sum of the steps along x and along z to the target.
    int Distance() const { return _distance; }
    /// The cost and the distance as they were when the distance was set.
    int CostDistance() const { return _costDistance; }
    const Cell* Parent() const { return _parent; }
    void SetCost(int cost) const { _cost = cost; }
    void SetDistance(const Cell& target) const {
        _distance = std::abs(target.X() - X()) + std::abs(target.Y() - Y());
        _costDistance = _distance + _cost;
    }
    void SetParent(const Cell* parent) const { _parent = parent; }

private:
    mutable int _cost = 0;
    mutable int _distance = 0;
    mutable int _costDistance = 0;
    mutable const Cell* _parent = nullptr;
};

} // namespace lumbrook::hub
