/*
 * Keeps the floor as a flat list of cells, converts between world positions and cells, picks free
 * cells by various rules and searches walking paths. `Init` or a change of grid size rebuilds the
 * whole list from the bounds in force, which drops occupancy and any types set since, and then
 * raises an event. Queries go through `IndexOf`, so a cell off the grid gives null, false or
 * nothing instead of a bad access. Path searches write their figures into the cells themselves, so
 * two of them must not run at the same time.
 */
#include "game/hub/world/grid/grid_system.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/hub/world/grid/path_search.hpp"
#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Half of this is 89.5, so an arc around a side direction stays short of a quarter turn to either
// hand.
constexpr float MAX_LIMIT_ANGLE = 179;
/// The view depth of the back rows, where the most columns are in sight.
constexpr float OFF_SCREEN_DEPTH = 17.5F;

Vec2 Flat(Vec3 position) {
    return {position.x, position.z};
}

int SquaredLength(Vec2i offset) {
    return offset.x * offset.x + offset.y * offset.y;
}

} // namespace

// The camera is kept by address and must outlive its use here; the off-screen pick reads it
// without a check, so this has to run first.
void GridSystem::Init(const Camera& gameCamera) {
    _gameCamera = &gameCamera;
    GenerateNewGrid();
}

void GridSystem::UpdateCurrentGridSize(int pomblesCount) {
    const GridSize size = pomblesCount >= GRANULATE_GRID_ANIMAL_THRESHOLD ? GridSize::Small : GridSize::Big;
    // Only a real change of size rebuilds the grid, because a rebuild throws away every cell's
    // state. The bounds pointer has to be switched before that, as the rebuild reads its measures
    // through it.
    if (std::exchange(_currentGridSize, size) != size) {
        currentGrid = size == GridSize::Big ? &_definition.gridBoundsBig : &_definition.gridBoundsSmall;
        GenerateNewGrid();
    }
}

const GridBounds& GridSystem::CurrentGrid() const {
    return *currentGrid;
}

void GridSystem::GenerateNewGrid() {
    // Columns are cut off so that they stay within the side limits, while rows are rounded up so
    // that the depth is covered. Width 22.5 and depth 5 give columns -15 to 15 and rows 0 to 5 at
    // spacing (1.5, 1), and columns -20 to 20 and rows 0 to 7 at (1.125, 0.72).
    _gridX = static_cast<int>(MaxMoveX() / Spacing().x);
    _gridZ = CeilToInt((MaxMoveZ() - MinMoveZ()) / Spacing().y);
    halfCell = Spacing().x * 0.5F;

    // From here on each `Cell` pointer handed out earlier is invalid.
    _cells.clear();
    // The order is column 0 first, then for each further x its right and left cells by turns, row
    // by row. `IndexOf` computes places from this order, so the two must change together.
    for (int x = 0; x <= _gridX; ++x) {
        for (int y = 0; y <= _gridZ; ++y) {
            _cells.emplace_back(Vec2i(x, y), StartingTypeOf({x, y}), false);
            if (x != 0) {
                _cells.emplace_back(Vec2i(-x, y), StartingTypeOf({-x, y}), false);
            }
        }
    }
    // Neighbours are linked in a second pass because the list may move its cells while it grows,
    // which would leave earlier pointers dangling. Cells at the rim simply get fewer than eight.
    for (Cell& cell : _cells) {
        std::vector<const Cell*> neighbours;
        for (const Vec2i step : {Vec2i(-1, -1), {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
            if (const Cell* neighbour = TryGetCell(cell.position + step)) {
                neighbours.push_back(neighbour);
            }
        }
        cell.SetNeighbours(std::move(neighbours));
    }
    // Raised last, so that listeners already find a complete grid with its neighbours linked.
    NewGridGenerated.Raise();
}

CellType GridSystem::StartingTypeOf(Vec2i cell) const {
    const auto covers = [cell](const CellRect& area) { return area.Contains(cell); };
    // Non-walkable is tested first, since a cell may lie in areas of both kinds and the stricter
    // type has to win.
    if (std::ranges::any_of(CurrentGrid().NonWalkableCellsList(), covers)) {
        return CellType::NonWalkable;
    }
    return std::ranges::any_of(CurrentGrid().RestrictedCellsList(), covers) ? CellType::Restricted : CellType::Walkable;
}

const std::vector<CellRect>& GridBounds::RectsOf(std::optional<std::vector<CellRect>>& list,
                                                 const std::vector<RestrictedArea>& areas) {
    // The list is built on first use and then kept, so areas added afterwards have no effect on
    // it. The optional tells a list not yet built from one that is empty, and equal rectangles are
    // stored once.
    if (!list) {
        list.emplace();
        for (const RestrictedArea& area : areas) {
            if (std::ranges::find(*list, area.AreaRect()) == list->end()) {
                list->push_back(area.AreaRect());
            }
        }
    }
    return *list;
}

Vec3 GridSystem::GetWorldPosition(Vec2i cell, float worldY) const {
    // Gives the centre of the cell: at spacing (1.5, 1) and a front edge of 9, cell (-2, 3) lies
    // at x -3 and z 12. The cell need not exist.
    const Vec2 offset = Spacing() * Vec2(cell);
    return {offset.x, worldY, offset.y + MinMoveZ()};
}

Vec2i GridSystem::GetCellPosition(Vec3 worldPosition) const {
    // Rounds to the nearest centre and ignores the height. Nothing is clamped, so a position
    // outside the floor gives a cell that `TryGetCell` turns down.
    return {RoundToInt(worldPosition.x / Spacing().x), RoundToInt((worldPosition.z - MinMoveZ()) / Spacing().y)};
}

Vec2i GridSystem::GetCellPosition(Vec2 worldPosition) const {
    return GetCellPosition(Vec3(worldPosition.x, 0, worldPosition.y));
}

float GridSystem::GetZPosAtX(float x, float z) const {
    // The first curve that has a limit at `x` decides, and later ones are not asked, so the order
    // of the list matters where curves overlap in x.
    for (const DragBoundData& bound : dragBoundHolder) {
        if (const std::optional<float> limit = bound.DepthLimitAt(x, MaxMoveZ())) {
            return Clamp(z, MinMoveZ(), std::min(*limit, MaxMoveZ()));
        }
    }
    return Clamp(z, MinMoveZ(), MaxMoveZ());
}

std::optional<std::size_t> GridSystem::IndexOf(Vec2i cell) const {
    const int column = std::abs(cell.x);
    if (_cells.empty() || column > _gridX || cell.y < 0 || cell.y > _gridZ) {
        return std::nullopt;
    }
    // Column 0 takes the first `_gridZ + 1` places and each later x takes twice as many, right
    // before left in each row. With `_gridZ` 5, cell (-2, 3) is at 6 * 3 + 6 + 1 = 25, just after
    // (2, 3) at 24.
    return column == 0 ? cell.y : (_gridZ + 1) * (2 * column - 1) + 2 * cell.y + (cell.x < 0 ? 1 : 0);
}

const Cell* GridSystem::TryGetCell(Vec2i cell) const {
    const std::optional<std::size_t> index = IndexOf(cell);
    // Points into the cell list, so it is good only until the grid is generated again.
    return index ? &_cells[*index] : nullptr;
}

bool GridSystem::TrySetCellState(Vec2i cell, bool isOccupied) {
    const std::optional<std::size_t> index = IndexOf(cell);
    if (index) {
        _cells[*index].isOccupied = isOccupied;
    }
    return index.has_value();
}

bool GridSystem::TrySetCellType(Vec2i cell, CellType type) {
    const std::optional<std::size_t> index = IndexOf(cell);
    if (index) {
        _cells[*index].cellType = type;
    }
    return index.has_value();
}

int GridSystem::GetCellsCount(bool isOccupied) const {
    return static_cast<int>(std::ranges::count(_cells, isOccupied, &Cell::isOccupied));
}

const Cell* GridSystem::GetEmptyCell() const {
    // Takes the first match in storage order, which favours the middle columns and, in them, the
    // front rows.
    const auto found = std::ranges::find_if(
        _cells, [](const Cell& cell) { return cell.IsFree(CellType::Walkable | CellType::Restricted); });
    return found == _cells.end() ? nullptr : &*found;
}

bool GridSystem::IsPosValid(Vec2i newPos, Vec2i currentPos, bool shouldBeEmpty) const {
    const Cell* cell = TryGetCell(newPos);
    // Without `shouldBeEmpty` a cell off the grid passes as well.
    if (shouldBeEmpty && (!cell || cell->isOccupied)) {
        return false;
    }
    // The right side counts in whole cells and is at least 1 for two different cells. With half
    // cells of 0.75 or 0.5625 the test therefore fails only when both are the same cell.
    return halfCell < static_cast<float>(SquaredLength(currentPos - newPos));
}

bool GridSystem::IsFree(Vec2i cell, CellType cellTypes) const {
    const Cell* found = TryGetCell(cell);
    return found && found->IsFree(cellTypes);
}

bool GridSystem::Matches(Vec2i cell, Vec3 from, CellType cellTypes, float minDistance,
                         std::optional<Vec2> directionConstraint, float dotProductThreshold) const {
    // Measured from `from` to the centre of the cell over the ground, so heights play no part. The
    // cheap test for a free cell comes first and spares the rest for most misses.
    const Vec2 offset = Flat(GetWorldPosition(cell) - from);
    return IsFree(cell, cellTypes) && glm::length(offset) >= minDistance &&
           (!directionConstraint ||
            MathHelper::IsSameVectorDirection(offset, *directionConstraint, dotProductThreshold));
}

Vec2i GridSystem::GetRandomCellPosition() const {
    const int x = Random::Range(-_gridX, _gridX);
    return {x, Random::Range(0, _gridZ)};
}

Vec2i GridSystem::GetRandomNonRestrictedOffScreenCellPosition() const {
    // Sight is judged by x alone, between the view's left and right edges at one fixed depth, and
    // by the centre of each cell. If no cell lies outside, the result is cell (0, 0).
    const float left = _gameCamera->ViewportToWorld({0, 1, OFF_SCREEN_DEPTH}).x;
    const float right = _gameCamera->ViewportToWorld({1, 1, OFF_SCREEN_DEPTH}).x;
    std::vector<Vec2i> unseen;
    for (const Cell& cell : _cells) {
        const float x = GetWorldPosition(cell.position).x;
        if (x < left || x > right) {
            unseen.push_back(cell.position);
        }
    }
    return unseen.empty() ? Vec2i(0) : Random::Pick(unseen);
}

Vec2i GridSystem::GetRandomNonRestrictedCellPositionLimitAngle(Vec3 charPosition, float minDistance, float maxDistance,
                                                               float limitAngle, std::optional<Directions> direction,
                                                               CellType cellTypes) const {
    const auto drawCandidate = [&] {
        const Directions side =
            direction ? *direction : (Random::Range(0, 2) == 1 ? Directions::Left : Directions::Right);
        return GetRandomCellPosInDirectionAngle(side, charPosition, minDistance, maxDistance, limitAngle);
    };
    // A candidate off the grid or of the wrong type is kept: the nearest search moves it to a cell that will do.
    const auto isTakenOrTooClose = [&](Vec2i candidate) {
        const Cell* cell = TryGetCell(candidate);
        return cell && cell->IsOneOf(cellTypes) && !IsPosValid(candidate, GetCellPosition(charPosition), true);
    };

    Vec2i candidate = drawCandidate();
    // A draw is repeated while it hits an occupied cell of an allowed type or the character's own
    // cell. The tries are bounded, so on a crowded floor the last draw may still be taken, and the
    // nearest search below then has to move it.
    for (int tries = 0; tries < MAX_NEAREST_ANGLE_SEARCH_TRIES && isTakenOrTooClose(candidate); ++tries) {
        candidate = drawCandidate();
    }
    return GetNearestEmptyCellPosition(candidate);
}

Vec2i GridSystem::GetRandomCellPosInDirectionAngle(Directions direction, Vec3 charPosition, float minDistance,
                                                   float maxDistance, float angle) const {
    const float halfAngle = Clamp(angle, 0, MAX_LIMIT_ANGLE) / 2;
    // A negative distance turns the drawn offset round, so one arc serves both sides. An angle of
    // 90 gives an arc from -45 to 45, and one of 200 is cut to 179 first.
    const float distance = Random::Range(minDistance, maxDistance) * (direction == Directions::Left ? -1.0F : 1.0F);
    const Vec2 step = distance * MathHelper::PointInsideArc(-halfAngle, halfAngle);
    return GetCellPosition(charPosition + Vec3(step.x, 0, step.y));
}

Vec2i GridSystem::GetNearestEmptyCellPosition(Vec2i target, CellType cellTypes, float minDistance,
                                              std::optional<Vec2> directionConstraint,
                                              float dotProductThreshold) const {
    const Vec3 from = GetWorldPosition(target);
    const auto matches = [&](Vec2i cell) {
        return Matches(cell, from, cellTypes, minDistance, directionConstraint, dotProductThreshold);
    };
    // With a `minDistance` above 0 the target itself cannot match, as its distance from itself is
    // 0.
    if (matches(target)) {
        return target;
    }

    std::optional<Vec2i> best;
    const auto consider = [&](Vec2i cell) {
        // Only a strictly nearer cell replaces the best one, so on a tie the first seen stays: the
        // right column before the left, and the farther row before the nearer.
        if (matches(cell) && (!best || SquaredLength(cell - target) < SquaredLength(*best - target))) {
            best = cell;
        }
    };
    // Off the target's own row the front and the back row are left alone, and so is the leftmost column.
    const auto scanColumn = [&](int x) {
        consider({x, target.y});
        for (int rows = 1; rows <= MAX_NEAREST_SEARCH_TRIES; ++rows) {
            if (target.y + rows < _gridZ) {
                consider({x, target.y + rows});
            }
            if (target.y - rows >= 1) {
                consider({x, target.y - rows});
            }
        }
    };
    // The right side needs no limit of its own, because `matches` turns down cells off the grid.
    // The scan does not stop at the first hit, since a later column can still hold a nearer cell
    // than one found many rows away.
    for (int columns = 1; columns <= MAX_NEAREST_SEARCH_TRIES + 1; ++columns) {
        scanColumn(target.x + columns);
        if (target.x - columns > -_gridX) {
            scanColumn(target.x - columns);
        }
    }
    // Cell (0, 0) stands for no match and has not been tested, so callers that need a free cell
    // must check it themselves.
    return best.value_or(Vec2i(0));
}

std::optional<Vec2i> GridSystem::GetClosestEmptyCellPosition(Vec3 startPosition, Vec3 targetPosition,
                                                             CellType cellTypes,
                                                             std::optional<Vec2> directionConstraint,
                                                             float dotProductThreshold) const {
    const Cell* target = TryGetCell(GetCellPosition(targetPosition));
    if (!target) {
        return std::nullopt;
    }
    std::optional<Vec2i> closest;
    // Starting from the target's own distance means that only a neighbour nearer to the start than
    // the target is can be chosen. If none is, the result is empty.
    float closestDistance = glm::distance(startPosition, targetPosition);
    for (const Cell* neighbour : target->neighbours) {
        const float distance = glm::distance(startPosition, GetWorldPosition(neighbour->position));
        if (distance < closestDistance &&
            Matches(neighbour->position, targetPosition, cellTypes, 0, directionConstraint, dotProductThreshold)) {
            closest = neighbour->position;
            closestDistance = distance;
        }
    }
    return closest;
}

std::optional<std::vector<Vec3>> GridSystem::TryGetEmptyPositionsInLine(Vec3 targetPosition, bool isHorizontal,
                                                                        CellType cellTypes, float minDistanceFromTarget,
                                                                        float maxDistanceFromTarget,
                                                                        int positionsCount) const {
    const Vec3 along = isHorizontal ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (int tries = 0; tries < MAX_POS_IN_LINE_TRIES; ++tries) {
        // Each try moves the base further along the line and starts a new list, so positions from
        // different bases never mix.
        const Vec3 base = targetPosition + along * (POS_IN_LINE_INCREMENTS * static_cast<float>(tries));
        if (!IsFree(GetCellPosition(base), cellTypes)) {
            continue;
        }
        std::vector<Vec3> positions{base};
        // The window moves back by one unit per try while the base moves on. Distances count from
        // the base and both limits are exclusive: with 1 and 4 the units -3, -2, 2 and 3 qualify.
        // The base is already in the list, so unit 0 is left out.
        for (int units = -MAX_POS_IN_LINE_TRIES - tries;
             units < MAX_POS_IN_LINE_TRIES - tries && std::ssize(positions) < positionsCount; ++units) {
            const Vec3 position = base + along * static_cast<float>(units);
            const auto distance = static_cast<float>(std::abs(units));
            if (units != 0 && distance > minDistanceFromTarget && distance < maxDistanceFromTarget &&
                IsFree(GetCellPosition(position), cellTypes)) {
                positions.push_back(position);
            }
        }
        if (std::ssize(positions) >= positionsCount) {
            return positions;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> GridSystem::TryGetRandomPositionInCellTowardsTarget(Vec2i cell, Vec2i targetCell,
                                                                        float worldY) const {
    if (!TryGetCell(cell) || !TryGetCell(targetCell)) {
        return std::nullopt;
    }
    return GetRandomPositionInCellTowardsTarget(cell, targetCell, worldY);
}

Vec3 GridSystem::GetRandomPositionInCellTowardsTarget(Vec2i cell, Vec2i targetCell, float worldY) const {
    // A cell has no direction towards itself, so its centre is used.
    if (cell == targetCell) {
        return GetWorldPosition(cell, worldY);
    }
    const Vec2 center = Flat(GetWorldPosition(cell));
    const Vec2 edge =
        MathHelper::LineIntersectionOnRect(Spacing().x, Spacing().y, center, Flat(GetWorldPosition(targetCell)));
    // The point is drawn from the box between the centre and `edge`, which keeps it on the side
    // that faces the target. Taking the minimum and maximum first puts each range in order
    // whichever way the target lies.
    const Vec2 min = glm::min(center, edge);
    const Vec2 max = glm::max(center, edge);
    const float x = Random::Range(min.x, max.x);
    return {x, worldY, Random::Range(min.y, max.y)};
}

int GridSystem::GetDistance(const Cell& a, const Cell& b) {
    const int dx = std::abs(a.X() - b.X());
    const int dy = std::abs(a.Y() - b.Y());
    // Goes diagonally as long as both offsets last and straight for the rest: an offset of (3, 1)
    // costs one diagonal and two straight steps. Between neighbours it is the cost of a single
    // step.
    return DIAGONAL_COST * std::min(dx, dy) + NORMAL_COST * std::abs(dx - dy);
}

bool GridSystem::TryCalculatePathAlgo(Vec3 startPos, Vec3 targetPos, std::vector<const Cell*>& cells,
                                      Vec2i& targetCellPos, CellType restrictedTargetCellTypes,
                                      CellType restrictedWalkCellTypes) const {
    // Set before anything can fail, so the caller gets a cell here even when the search returns
    // false.
    targetCellPos = GetCellPosition(targetPos);
    const Cell* start = TryGetCell(GetCellPosition(startPos));
    if (!start) {
        return false;
    }
    const Cell* target = TryGetCell(targetCellPos);
    // The character's own cell may be its target although it occupies it. Otherwise a target that
    // is taken or of a forbidden type is swapped for a free cell nearby, and `targetCellPos`
    // follows.
    if (!target || (target->IsOccupied() && target != start) || target->IsOneOf(restrictedTargetCellTypes)) {
        targetCellPos = GetNearestEmptyCellPosition(targetCellPos);
        target = TryGetCell(targetCellPos);
        if (!target) {
            return false;
        }
    }

    enum class Visit : std::uint8_t { Unseen, Open, Closed };
    // The visit states are fresh for each search while the figures in the cells are left over from
    // the last one. They are what keeps an old cost or parent from being taken for a current one.
    std::vector<Visit> visits(_cells.size(), Visit::Unseen);
    const auto visitOf = [&](const Cell& cell) -> Visit& {
        // The place in the list serves as the key, which works because neighbour pointers lead
        // into `_cells` itself.
        return visits[static_cast<std::size_t>(&cell - _cells.data())];
    };
    start->SetDistance(*target);
    OpenSet open;
    open.Add(*start);
    visitOf(*start) = Visit::Open;
    while (!open.IsEmpty()) {
        const Cell& current = open.TakeLowest();
        visitOf(current) = Visit::Closed;
        if (&current == target) {
            cells = {target};
            // Walks back from the target and leaves the start out: for start, A, B, target it
            // collects target, B, A and then reverses them. If the target is the start, the parent
            // is stale and must not be followed, so the path is that one cell.
            for (const Cell* step = target->Parent(); target != start && step && step != start; step = step->Parent()) {
                cells.push_back(step);
            }
            std::ranges::reverse(cells);
            return true;
        }
        for (const Cell* neighbour : current.Neighbours()) {
            Visit& visit = visitOf(*neighbour);
            if (visit == Visit::Closed || neighbour->IsOneOf(restrictedWalkCellTypes) || neighbour->IsOccupied()) {
                continue;
            }
            const int cost = current.Cost() + GetDistance(current, *neighbour);
            // The old cost counts only for a cell that is open in this search; one not seen yet is
            // taken whatever its cost says.
            if (cost < neighbour->Cost() || visit != Visit::Open) {
                neighbour->SetCost(cost);
                // Has to follow `SetCost`, because it also stores the sum of cost and distance.
                neighbour->SetDistance(*target);
                neighbour->SetParent(&current);
                // An open cell that was reached more cheaply keeps its place in the set and is not
                // added a second time.
                if (visit != Visit::Open) {
                    visit = Visit::Open;
                    open.Add(*neighbour);
                }
            }
        }
    }
    // Every cell within reach was tried, and `cells` is left as the caller passed it.
    return false;
}

std::optional<GridPath> GridSystem::TryCalculatePath(Vec3 startingPos, Vec3 targetPos, float worldY,
                                                     CellType restrictedTargetCellTypes,
                                                     CellType restrictedWalkCellTypes) const {
    // From outside the grid no search is possible, so the path leads straight to a free cell near
    // the start and the target is not considered.
    if (!TryGetCell(GetCellPosition(startingPos))) {
        const Vec2i nearest = GetNearestEmptyCellPosition(GetCellPosition(startingPos));
        return GridPath{{startingPos, GetWorldPosition(nearest)}, nearest};
    }
    std::vector<const Cell*> steps;
    Vec2i targetCellPos{0};
    const Cell* wanted = TryGetCell(GetCellPosition(targetPos));
    if (!TryCalculatePathAlgo(startingPos, targetPos, steps, targetCellPos, restrictedTargetCellTypes,
                              restrictedWalkCellTypes) ||
        !wanted) {
        return std::nullopt;
    }

    GridPath path{{startingPos}, targetCellPos};
    for (const Cell* step : steps) {
        // The wanted cell gets the exact target position, and other steps get a random point on
        // the side towards it, so that walks do not run from centre to centre. A path of three
        // cells gives four points, the starting position included.
        path.points.push_back(step == wanted
                                  ? targetPos
                                  : GetRandomPositionInCellTowardsTarget(step->position, wanted->position, worldY));
    }
    return path;
}

} // namespace lumbrook::hub
