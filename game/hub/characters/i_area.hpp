#pragma once

#include "game/hub/world/grid/i_grid_system.hpp"

namespace lumbrook::hub {

class CharControllerBase;

inline constexpr CellType NO_CELL_TYPES{};
inline constexpr CellType COVERED_CELL_TYPES = CellType::Restricted | CellType::NonWalkable;

/// Where a walk may not end, what it may not cross, and its pace.
struct WalkRules {
    CellType restrictedTargetCellTypes = CellType::NonWalkable;
    CellType restrictedWalkCellTypes = CellType::NonWalkable;
    bool isRunning = false;
    /// Past those who stand right beside it, if there is no way round them.
    bool maySqueezePast = false;
};

/// A walk that ends on open ground.
inline constexpr WalkRules STROLL{.restrictedTargetCellTypes = COVERED_CELL_TYPES};

/// A cell, and its middle at the height of the one who asked.
struct GridPlace {
    engine::Vec3 position{0};
    engine::Vec2i cell{0};
};

/// Answers the characters' questions about where they may walk.
class IArea {
public:
    virtual ~IArea() = default;

    /// Reserves the cell under the position, which `cell` is set to in any case. False outside the grid or when the
    /// cell cannot be reserved; `newPos` is set whenever the grid has the cell.
    virtual bool TryUpdateOccupiedCell(engine::Vec3 currentPos, engine::Vec3& newPos, engine::Vec2i& cell) = 0;
    /// Reserves the target's cell, or a random one if that will not do, and frees `currentCell`.
    virtual GridPlace TryGetTargetPos(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                      engine::Vec3 targetPos, bool shouldBeEmpty) = 0;
    virtual GridPlace TryGetRandomTargetPos(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                            bool shouldBeEmpty) = 0;
    /// Frees `currentCell` and reserves nothing.
    virtual std::optional<GridPath> TryGetRandomTargetPath(std::optional<engine::Vec2i> currentCell,
                                                           engine::Vec3 currentPos, bool shouldBeEmpty,
                                                           const WalkRules& rules) = 0;
    /// A path search only: it reserves and frees nothing, and asks nothing of the cells but the rules.
    virtual std::optional<GridPath> TryGetTargetPath(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                                     engine::Vec3 targetPos, bool shouldBeEmpty,
                                                     const WalkRules& rules) const = 0;
    virtual void ClearGridPos(engine::Vec2i cell) = 0;
    /// Whether few enough are busy for one more to start walking.
    virtual bool CheckIfCanWalk() const = 0;
    /// Somebody other than `asking` who stands on the cell.
    virtual CharControllerBase* FindOtherOnCell(engine::Vec2i cell, const CharControllerBase& asking) const = 0;
};

} // namespace lumbrook::hub
