#pragma once

#include "engine/core/event.hpp"
#include "engine/render/camera.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/grid/cell.hpp"

#include <optional>

namespace lumbrook::hub {

/// `Small` has the smaller cells, for a crowded area.
enum class GridSize { Small, Big };

struct GridPath {
    /// They begin with the starting position.
    std::vector<engine::Vec3> points;
    /// Not the requested cell if that was taken or forbidden.
    engine::Vec2i targetCell{0};
};

/// The cells that characters stand on, reserve and walk across.
class IGridSystem {
public:
    /// Raised after the cells were made anew, with all reservations and footprints gone.
    engine::Event<> NewGridGenerated;

    virtual ~IGridSystem() = default;

    virtual float MinMoveX() const = 0;
    virtual float MaxMoveX() const = 0;
    virtual float MinMoveZ() const = 0;
    virtual float MaxMoveZ() const = 0;
    /// A cell's width along x and depth along z.
    virtual engine::Vec2 Spacing() const = 0;
    virtual GridSize CurrentGridSize() const = 0;
    /// Columns run from -GridX to GridX, and rows from 0 to GridZ.
    virtual int GridX() const = 0;
    virtual int GridZ() const = 0;
    /// Makes the cells; the camera tells which of them are out of sight.
    virtual void Init(const engine::Camera& gameCamera) = 0;
    virtual void UpdateCurrentGridSize(int pomblesCount) = 0;

    virtual engine::Vec3 GetWorldPosition(engine::Vec2i cell, float worldY = 0) const = 0;
    virtual engine::Vec2i GetCellPosition(engine::Vec3 worldPosition) const = 0;
    /// The same for a point (x, z) of the ground.
    virtual engine::Vec2i GetCellPosition(engine::Vec2 worldPosition) const = 0;
    /// `z`, kept within the depth to which a character may be dragged at `x`.
    virtual float GetZPosAtX(float x, float z) const = 0;

    virtual const Cell* TryGetCell(engine::Vec2i cell) const = 0;
    virtual bool TrySetCellState(engine::Vec2i cell, bool isOccupied) = 0;
    virtual bool TrySetCellType(engine::Vec2i cell, CellType type) = 0;
    virtual int GetCellsCount(bool isOccupied) const = 0;
    /// The first cell that is neither occupied nor non-walkable.
    virtual const Cell* GetEmptyCell() const = 0;
    /// Whether `newPos` is far enough from `currentPos` to be worth a walk.
    virtual bool IsPosValid(engine::Vec2i newPos, engine::Vec2i currentPos, bool shouldBeEmpty) const = 0;

    virtual engine::Vec2i GetRandomCellPosition() const = 0;
    /// A cell of any type; (0, 0) if all are in view.
    virtual engine::Vec2i GetRandomNonRestrictedOffScreenCellPosition() const = 0;
    /// A free walkable cell within `limitAngle` around a direction; with no direction, to either side.
    virtual engine::Vec2i GetRandomNonRestrictedCellPositionLimitAngle(engine::Vec3 charPosition, float minDistance,
                                                                       float maxDistance, float limitAngle,
                                                                       std::optional<Directions> direction,
                                                                       CellType cellTypes) const = 0;
    /// The target or a cell within 4 columns and 3 rows of it; (0, 0) if there is none.
    /// A cell counts if it is free, of `cellTypes`, at least `minDistance` world units from the target and, with a
    /// direction (x, z), lies in it as closely as the dot product `dotProductThreshold`.
    virtual engine::Vec2i GetNearestEmptyCellPosition(engine::Vec2i target, CellType cellTypes = CellType::Walkable,
                                                      float minDistance = 0,
                                                      std::optional<engine::Vec2> directionConstraint = {},
                                                      float dotProductThreshold = 0.7F) const = 0;
    /// The neighbour of the target's cell that is nearest to the start, if one is nearer than the target itself.
    virtual std::optional<engine::Vec2i> GetClosestEmptyCellPosition(
        engine::Vec3 startPosition, engine::Vec3 targetPosition, CellType cellTypes = CellType::Walkable,
        std::optional<engine::Vec2> directionConstraint = {}, float dotProductThreshold = 0.7F) const = 0;
    /// `positionsCount` free places on a line through the target; the distances are exclusive bounds.
    virtual std::optional<std::vector<engine::Vec3>>
    TryGetEmptyPositionsInLine(engine::Vec3 targetPosition, bool isHorizontal, CellType cellTypes,
                               float minDistanceFromTarget, float maxDistanceFromTarget, int positionsCount) const = 0;
    virtual std::optional<engine::Vec3>
    TryGetRandomPositionInCellTowardsTarget(engine::Vec2i cell, engine::Vec2i targetCell, float worldY) const = 0;
    /// From outside the grid the path leads straight back onto it.
    virtual std::optional<GridPath> TryCalculatePath(engine::Vec3 startingPos, engine::Vec3 targetPos, float worldY,
                                                     CellType restrictedTargetCellTypes,
                                                     CellType restrictedWalkCellTypes) const = 0;
};

} // namespace lumbrook::hub
