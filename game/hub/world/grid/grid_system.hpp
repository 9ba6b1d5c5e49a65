#pragma once

#include "engine/scene/component.hpp"
#include "game/hub/world/grid/drag_bounds.hpp"
#include "game/hub/world/grid/i_grid_system.hpp"

namespace engine {
class Camera;
}

namespace lumbrook::hub {

/// A rectangle of cell positions. A negative width or height counts from the other side.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(engine::Vec2i cell) const {
        const engine::Vec2i min = glm::min(engine::Vec2i(x, y), engine::Vec2i(x + width, y + height));
        const engine::Vec2i max = glm::max(engine::Vec2i(x, y), engine::Vec2i(x + width, y + height));
        return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y;
    }
    bool operator==(const CellRect&) const = default;
};

/// Cells that something fixed takes, with a label for whoever lays them out.
struct RestrictedArea {
    std::string name;
    CellRect area;

    const CellRect& AreaRect() const { return area; }
};

/// The extent of a grid and the cells that the area's fixed things take. Its columns are symmetric about x = 0, so
/// `minMoveX` is only handed out.
struct GridBounds {
    float minMoveX = 0;
    float maxMoveX = 0;
    float minMoveZ = 0;
    float maxMoveZ = 0;
    engine::Vec2 spacing{1};
    std::vector<RestrictedArea> restrictedAreas{};
    std::vector<RestrictedArea> nonWalkableAreas{};
    /// Each list's rectangles, each once; made on first use.
    mutable std::optional<std::vector<CellRect>> restrictedCellsList{};
    mutable std::optional<std::vector<CellRect>> nonWalkableCellsList{};

    const std::vector<CellRect>& RestrictedCellsList() const { return RectsOf(restrictedCellsList, restrictedAreas); }
    const std::vector<CellRect>& NonWalkableCellsList() const {
        return RectsOf(nonWalkableCellsList, nonWalkableAreas);
    }

private:
    static const std::vector<CellRect>& RectsOf(std::optional<std::vector<CellRect>>& list,
                                                const std::vector<RestrictedArea>& areas);
};

/// The floor of one area as cells. It changes to a finer grid while the area is crowded.
class GridSystem final : public engine::Component, public IGridSystem {
public:
    static constexpr int DIAGONAL_COST = 14;
    /// From this many characters on the finer grid is used.
    static constexpr int GRANULATE_GRID_ANIMAL_THRESHOLD = 45;
    static constexpr int MAX_NEAREST_ANGLE_SEARCH_TRIES = 7;
    /// How many rows the nearest search reaches; it reaches one column more.
    static constexpr int MAX_NEAREST_SEARCH_TRIES = 3;
    static constexpr int MAX_POS_IN_LINE_TRIES = 20;
    static constexpr int NORMAL_COST = 10;
    static constexpr float POS_IN_LINE_INCREMENTS = 0.15F;

    struct Definition {
        GridBounds gridBoundsBig;
        GridBounds gridBoundsSmall;
        std::vector<DragBoundData> dragBounds{};
    };

    explicit GridSystem(Definition definition)
        : _definition(std::move(definition)), dragBoundHolder(std::move(_definition.dragBounds)) {}

    void Init(const engine::Camera& gameCamera) override;

    float MinMoveX() const override { return CurrentGrid().minMoveX; }
    float MaxMoveX() const override { return CurrentGrid().maxMoveX; }
    float MinMoveZ() const override { return CurrentGrid().minMoveZ; }
    float MaxMoveZ() const override { return CurrentGrid().maxMoveZ; }
    engine::Vec2 Spacing() const override { return CurrentGrid().spacing; }
    GridSize CurrentGridSize() const override { return _currentGridSize; }
    int GridX() const override { return _gridX; }
    int GridZ() const override { return _gridZ; }
    void UpdateCurrentGridSize(int pomblesCount) override;

    engine::Vec3 GetWorldPosition(engine::Vec2i cell, float worldY = 0) const override;
    engine::Vec2i GetCellPosition(engine::Vec3 worldPosition) const override;
    engine::Vec2i GetCellPosition(engine::Vec2 worldPosition) const override;
    float GetZPosAtX(float x, float z) const override;

    const Cell* TryGetCell(engine::Vec2i cell) const override;
    bool TrySetCellState(engine::Vec2i cell, bool isOccupied) override;
    bool TrySetCellType(engine::Vec2i cell, CellType type) override;
    int GetCellsCount(bool isOccupied) const override;
    const Cell* GetEmptyCell() const override;
    bool IsPosValid(engine::Vec2i newPos, engine::Vec2i currentPos, bool shouldBeEmpty) const override;

    engine::Vec2i GetRandomCellPosition() const override;
    engine::Vec2i GetRandomNonRestrictedOffScreenCellPosition() const override;
    engine::Vec2i GetRandomNonRestrictedCellPositionLimitAngle(engine::Vec3 charPosition, float minDistance,
                                                               float maxDistance, float limitAngle,
                                                               std::optional<Directions> direction,
                                                               CellType cellTypes) const override;
    engine::Vec2i GetNearestEmptyCellPosition(engine::Vec2i target, CellType cellTypes = CellType::Walkable,
                                              float minDistance = 0,
                                              std::optional<engine::Vec2> directionConstraint = {},
                                              float dotProductThreshold = 0.7F) const override;
    std::optional<engine::Vec2i> GetClosestEmptyCellPosition(engine::Vec3 startPosition, engine::Vec3 targetPosition,
                                                             CellType cellTypes = CellType::Walkable,
                                                             std::optional<engine::Vec2> directionConstraint = {},
                                                             float dotProductThreshold = 0.7F) const override;
    std::optional<std::vector<engine::Vec3>> TryGetEmptyPositionsInLine(engine::Vec3 targetPosition, bool isHorizontal,
                                                                        CellType cellTypes, float minDistanceFromTarget,
                                                                        float maxDistanceFromTarget,
                                                                        int positionsCount) const override;
    std::optional<engine::Vec3> TryGetRandomPositionInCellTowardsTarget(engine::Vec2i cell, engine::Vec2i targetCell,
                                                                        float worldY) const override;
    std::optional<GridPath> TryCalculatePath(engine::Vec3 startingPos, engine::Vec3 targetPos, float worldY,
                                             CellType restrictedTargetCellTypes,
                                             CellType restrictedWalkCellTypes) const override;

    /// The cost of a step between two cells: 14 a diagonal, 10 straight on.
    static int GetDistance(const Cell& a, const Cell& b);

private:
    /// The cells from the start to the target, the start left out unless it is the target; the target is moved to
    /// the nearest free walkable cell when it is missing, taken or of a forbidden type.
    bool TryCalculatePathAlgo(engine::Vec3 startPos, engine::Vec3 targetPos, std::vector<const Cell*>& cells,
                              engine::Vec2i& targetCellPos, CellType restrictedTargetCellTypes,
                              CellType restrictedWalkCellTypes) const;
    engine::Vec2i GetRandomCellPosInDirectionAngle(Directions direction, engine::Vec3 charPosition, float minDistance,
                                                   float maxDistance, float angle) const;
    engine::Vec3 GetRandomPositionInCellTowardsTarget(engine::Vec2i cell, engine::Vec2i targetCell, float worldY) const;
    const GridBounds& CurrentGrid() const;
    void GenerateNewGrid();
    CellType StartingTypeOf(engine::Vec2i cell) const;
    std::optional<std::size_t> IndexOf(engine::Vec2i cell) const;
    bool IsFree(engine::Vec2i cell, CellType cellTypes) const;
    bool Matches(engine::Vec2i cell, engine::Vec3 from, CellType cellTypes, float minDistance,
                 std::optional<engine::Vec2> directionConstraint, float dotProductThreshold) const;

    Definition _definition;
    /// The curves that limit how deep a character may be dragged.
    std::vector<DragBoundData> dragBoundHolder;
    const engine::Camera* _gameCamera = nullptr;
    GridSize _currentGridSize = GridSize::Big;
    /// The bounds in use.
    const GridBounds* currentGrid = &_definition.gridBoundsBig;
    int _gridX = 0;
    int _gridZ = 0;
    /// Half a cell's width.
    float halfCell = 0;
    /// From the middle column outwards; the right and the left cell of a row are next to each other.
    std::vector<Cell> _cells;
};

} // namespace lumbrook::hub
