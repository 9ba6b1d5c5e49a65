/*
 * Exercises the walking grid: how world points map to cells, how areas and toys mark those cells,
 * and how searches and paths use the marks. Small grids built from UnitGrid keep the expected
 * cells easy to count, and Picture turns cell types into text so that a whole layout can be
 * compared in one line. The later tests build the grids of the real areas, lay the toys on them
 * and look for room where characters need it. The last test covers the curves that limit dragging,
 * both as data and as drawn lines.
 */
#include "engine/render/renderers/line_renderer.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "game/hub/world/grid/drag_bounds.hpp"
#include "game/hub/world/grid/footprint.hpp"
#include "game/hub/world/grid/grid_layout.hpp"
#include "game/hub/world/grid/grid_system.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/stage_layout.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

// Gives 17 columns, -8 to 8, and 5 rows, 0 to 4, with one world unit to a cell. Cell and world
// coordinates are then the same numbers, which the path tests rely on.
GridBounds UnitGrid() {
    return {.maxMoveX = 8, .minMoveZ = 0, .maxMoveZ = 4};
}

// A grid needs a camera before use, so each one gets its own on a fresh node.
GridSystem& Started(GridSystem& grid) {
    grid.Init(BuildCamera(test::AddNode(), 0).Camera());
    return grid;
}

GridSystem& MakeGrid(const GridBounds& big = UnitGrid(), const GridBounds& small = {}) {
    return Started(test::AddNode().Add<GridSystem>(GridSystem::Definition{big, small}));
}

/// The far row first: '.' walkable, 'r' restricted, '#' non-walkable.
std::string Picture(const IGridSystem& grid, int fromX, int toX) {
    // Rows are divided by a space, with one after the last row too. The columns asked for must lie
    // on the grid, as the cell pointer is dereferenced.
    std::string picture;
    for (int y = grid.GridZ(); y >= 0; --y) {
        for (int x = fromX; x <= toX; ++x) {
            const CellType type = grid.TryGetCell({x, y})->cellType;
            picture += type == CellType::Walkable ? '.' : (type == CellType::Restricted ? 'r' : '#');
        }
        picture += ' ';
    }
    return picture;
}

// Empty when there is no way through or the goal is off the grid, so a test that dereferences the
// result also claims that a path exists.
std::optional<GridPath> PathBetween(const IGridSystem& grid, Vec3 from, Vec3 to) {
    return grid.TryCalculatePath(from, to, 0, CellType::NonWalkable, CellType::NonWalkable);
}

TEST(HubGrid, MapsCellsToTheWorldAndRebuildsOnlyWhenTheCrowdCrossesTheThreshold) {
    GridSystem& grid = MakeGrid({.maxMoveX = 10, .minMoveZ = 2, .maxMoveZ = 9, .spacing = {1.5F, 2}}, UnitGrid());
    // Columns run from -6 to 6, as 10 / 1.5 leaves room for six whole steps on each side, and rows
    // from 0 to 4.
    EXPECT_EQ(grid.GetCellsCount(false), 13 * 5);
    EXPECT_EQ(grid.GetWorldPosition({-2, 3}), Vec3(-3, 0, 8));
    // Points halfway between two cells go to the even one. Here 2.25 / 1.5 = 1.5 and (5 - 2) / 2 =
    // 1.5, which both become 2; on the next line both quotients are 0.5 and become 0.
    EXPECT_EQ(grid.GetCellPosition({2.25F, 0, 5}), Vec2i(2, 2));
    EXPECT_EQ(grid.GetCellPosition({0.75F, 0, 3}), Vec2i(0, 0));
    EXPECT_EQ(grid.TryGetCell({-6, 4})->position, Vec2i(-6, 4));
    EXPECT_EQ(grid.TryGetCell({7, 0}), nullptr);

    int generations = 0;
    grid.NewGridGenerated.Subscribe(grid, [&] { ++generations; });
    grid.TrySetCellState({1, 1}, true);
    // 44 keeps the big grid, 45 switches to the small one, and 60 asks for the size already in
    // use, so one rebuild is heard.
    for (const int crowd : {44, 45, 60}) {
        grid.UpdateCurrentGridSize(crowd);
    }
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(grid.CurrentGridSize(), GridSize::Small);
    // The cell taken before the switch is free again: a rebuild does not carry occupancy over.
    EXPECT_EQ(grid.GetCellsCount(true), 0);
}

TEST(HubGrid, AreasMarkTheirCellsFromEitherCornerAndStepsCostByTheirKind) {
    GridBounds bounds = UnitGrid();
    bounds.minMoveX = -3;
    // Listed twice and drawn from its far corner: cells 2 and 3 of rows 1 and 2.
    bounds.restrictedAreas = {{"Shelf", {4, 3, -2, -2}}, {"Shelf again", {4, 3, -2, -2}}};
    // One unit wide from x = -1, so it fills column -1 alone; the cell on the far edge of a
    // rectangle is not included.
    bounds.nonWalkableAreas = {{"Wall", {-1, 0, 1, 5}}};
    GridSystem& grid = MakeGrid(bounds);
    EXPECT_EQ(grid.MinMoveX(), -3);
    // The two entries cover the same cells and are merged into one.
    EXPECT_EQ(bounds.RestrictedCellsList().size(), 1U);
    EXPECT_EQ(Picture(grid, -2, 4), ".#..... .#..... .#..rr. .#..rr. .#..... ");

    const Cell& origin = *grid.TryGetCell({0, 0});
    // A straight step costs 10 and a diagonal one 14. Reaching {3, 1} takes one diagonal and two
    // straight steps: 14 + 20 = 34.
    for (const auto& [to, cost] : std::vector<std::pair<Vec2i, int>>{{{1, 0}, 10}, {{1, 1}, 14}, {{3, 1}, 34}}) {
        EXPECT_EQ(GridSystem::GetDistance(origin, *grid.TryGetCell(to)), cost) << to.x << ',' << to.y;
    }
    const Cell& far = *grid.TryGetCell({3, 1});
    far.SetCost(7);
    far.SetDistance(origin);
    // The estimate kept in a cell counts columns plus rows, 3 + 1 = 4, on another scale than the
    // step costs. Added to the cost of 7 it gives 11.
    EXPECT_EQ(far.Distance(), 4);
    EXPECT_EQ(far.CostDistance(), 11);
    // The origin is in the nearest row, so it has two neighbours beside it and three behind. The
    // wall cells in column -1 are among them: neighbours are not filtered by type.
    EXPECT_EQ(origin.Neighbours().size(), 5U);
}

// The order of the search matters as much as the distance. Of two cells at equal distance the
// right one wins, {4, 2} over {2, 2}, and some close cells are not looked at: in the last case {3,
// 2} is free next to the target and the answer is still the origin.
TEST(HubGrid, NearestSearchIsLopsidedAndFallsBackToTheOrigin) {
    struct Case {
        Vec2i target;
        std::vector<Vec2i> free;
        Vec2i found;
    };
    GridSystem& grid = MakeGrid();
    for (const Case& c : std::vector<Case>{{{3, 1}, {{3, 1}, {4, 1}}, {3, 1}},
                                           {{3, 1}, {{2, 2}, {4, 2}}, {4, 2}},
                                           {{3, 1}, {{4, 3}, {1, 1}}, {1, 1}},
                                           {{7, 1}, {{8, 1}}, {8, 1}},
                                           {{-7, 1}, {{-8, 1}}, {0, 0}},
                                           {{3, 1}, {{4, 0}, {3, 2}, {4, 4}, {8, 1}}, {0, 0}}}) {
        // Each case sets the state of the whole grid, so nothing is left from the case before. The
        // origin is never among the free cells, so {0, 0} as an answer means that nothing was
        // found.
        for (int x = -8; x <= 8; ++x) {
            for (int y = 0; y <= 4; ++y) {
                grid.TrySetCellState({x, y}, std::ranges::count(c.free, Vec2i(x, y)) == 0);
            }
        }
        EXPECT_EQ(grid.GetNearestEmptyCellPosition(c.target), c.found) << c.target.x << ", " << c.free[0].x;
    }
}

TEST(HubGrid, PathsGoRoundObstaclesAndSettleForTheNearestFreeCell) {
    GridSystem& grid = MakeGrid();
    const Vec3 start{0, 0, 1};
    const Vec3 goal{4.2F, 0, 1.1F};
    // One point for each of the columns 0 to 4. The last is the exact goal, not the middle of its
    // cell.
    EXPECT_EQ(PathBetween(grid, start, goal)->points.size(), 5U);
    EXPECT_EQ(PathBetween(grid, start, goal)->points.back(), goal);
    // Even a path to the same place has a start and an end, so callers can count on two points
    // here.
    EXPECT_EQ(PathBetween(grid, goal, goal)->points.size(), 2U);
    EXPECT_FALSE(PathBetween(grid, start, {20, 0, 1}));
    // A start outside the grid is led to the border cell beside it, which is then reported as the
    // target.
    EXPECT_EQ(PathBetween(grid, {9, 0, 2}, start)->targetCell, Vec2i(8, 2));

    // Closes column 2 except for row 4, which becomes the only way across.
    for (int y = 0; y < 4; ++y) {
        grid.TrySetCellType({2, y}, CellType::NonWalkable);
    }
    grid.TrySetCellState({4, 1}, true);
    const GridPath detour = PathBetween(grid, start, goal).value();
    // The goal's own cell is taken, so the path ends in the next free one to the right.
    EXPECT_EQ(detour.targetCell, Vec2i(5, 1));
    EXPECT_TRUE(std::ranges::any_of(detour.points, [](Vec3 point) { return point.z >= 3.5F; }));

    // Taking the gap closes the column completely. A taken cell blocks the way just as a
    // non-walkable one does.
    grid.TrySetCellState({2, 4}, true);
    EXPECT_FALSE(PathBetween(grid, start, goal));
}

TEST(HubGrid, PlacesOnALineKeepTheirDistanceAndAvoidTakenCells) {
    GridSystem& grid = MakeGrid();
    // A lambda, so that the same search can run again after a cell has changed.
    const auto pair = [&] { return grid.TryGetEmptyPositionsInLine({0, 0, 2}, true, CellType::Walkable, 1, 3, 2); };
    // The first place is the one asked for, and the second lies 2 units to its left. With that
    // cell taken, the right side is used at the same distance.
    EXPECT_EQ(pair().value(), (std::vector<Vec3>{{0, 0, 2}, {-2, 0, 2}}));
    grid.TrySetCellState({-2, 2}, true);
    EXPECT_EQ(pair().value().back(), Vec3(2, 0, 2));
}

TEST(HubGrid, FootprintsRestrictTheirCellsAndBlockRowsFromTheMiddleOutwards) {
    GridSystem& grid = MakeGrid();
    // The footprint is 3 cells wide and 2 rows deep from the toy's cell {4, 1}, so it covers
    // columns 4 to 6 of rows 1 and 2. With one blocked row, row 2 becomes non-walkable and row 1
    // stays restricted.
    InitializeRestrictedArea(grid, {{0, 0, 3, 2}, 1}, {4, 0, 1});
    EXPECT_EQ(Picture(grid, 3, 7), "..... ..... .###. .rrr. ..... ");
    InitializeRestrictedArea(grid, {{0, 0, 3, 2}, 2}, {4, 0, 1});
    EXPECT_EQ(Picture(grid, 3, 7), "..... ..... .###. .###. ..... ");
}

TEST(HubGrid, EveryAreaLeavesRoomWhereTheGameNeedsIt) {
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        // A crowd of 0 gives the big grid and 45 the small one, so both layouts of each area are
        // covered.
        for (const int crowd : {0, 45}) {
            SCOPED_TRACE(std::string(NameOf(area)) + " with " + std::to_string(crowd));
            const AreaPlan& plan = PlanOf(area);
            GridSystem& grid = Started(BuildGrid(test::AddNode(), area));
            // The size has to be settled before the toys are laid, because a change of size builds
            // new cells.
            grid.UpdateCurrentGridSize(crowd);
            for (const ToyData& toy : ToysOf(area)) {
                InitializeRestrictedArea(grid, toy.FootprintFor(crowd == 0), toy.Position());
            }
            const auto typeAt = [&](Vec3 point) { return grid.TryGetCell(grid.GetCellPosition(point))->cellType; };

            // The nearest search falls back to the origin, so that cell and those beside it must
            // stay open to walkers.
            for (const int column : {-1, 0, 1}) {
                EXPECT_EQ(grid.TryGetCell({column, 0})->cellType, CellType::Walkable);
            }
            for (const ToyData& toy : ToysOf(area)) {
                // Both points lie one unit from the toy, diagonally behind it to the left and
                // right. Restricted is accepted there, non-walkable is not.
                EXPECT_NE(typeAt(toy.position + Vec3(-0.707F, 0, 0.707F)), CellType::NonWalkable) << toy.name;
                EXPECT_NE(typeAt(toy.position + Vec3(0.707F, 0, 0.707F)), CellType::NonWalkable) << toy.name;
            }
            for (const float spotX : {-3.44F, 0.0F, 3.44F}) {
                const Vec3 spot{plan.centerX + spotX, 0, 13};
                const Vec2i exit = grid.GetNearestEmptyCellPosition(grid.GetCellPosition(spot));
                // The origin would be the fallback answer, meaning that no free cell was found
                // near the spot.
                EXPECT_NE(exit, Vec2i(0, 0));
                EXPECT_TRUE(PathBetween(grid, spot, grid.GetWorldPosition(exit))) << "A hatchling is walled in.";
            }
            EXPECT_LT(grid.GetZPosAtX(plan.centerX, 20), 13.3F);
            EXPECT_EQ(grid.GetZPosAtX(-22, 20), grid.MaxMoveZ());
            EXPECT_GT(std::abs(grid.GetRandomNonRestrictedOffScreenCellPosition().x), 5);
        }
    }
}

TEST(HubGrid, ADragBoundCurveIsBoxedAndDrawnAsItsNodesLie) {
    // A bay from x = -2 to 2 whose deepest point, at x = 0, is three quarters of the way to its controls.
    const DragBoundDataHolder data({{Vec3(-2, 0, 14), Vec3(-2, 0, 10), Vec3(2, 0, 14), Vec3(2, 0, 10)}});
    const DragBoundData& bound = data.BoundData().at(0);
    EXPECT_EQ(bound.CurvePoints().size(), std::size_t{DragBoundHolder::SEGMENT_COUNT});
    EXPECT_FLOAT_EQ(bound.CurveBoundingBox().x, -2);
    EXPECT_FLOAT_EQ(bound.CurveBoundingBox().width, 4);
    EXPECT_NEAR(bound.CurveBoundingBox().y, 11, 1e-3F);
    EXPECT_NEAR(bound.DepthLimitAt(0, 14).value(), 11, 0.01F);
    EXPECT_EQ(bound.DepthLimitAt(2.5F, 14), std::nullopt) << "beyond its ends";
    EXPECT_EQ(bound.DepthLimitAt(0, 11), std::nullopt) << "a grid that ends before the curve";

    GridSystem& grid = Started(BuildGrid(test::AddNode(), HubAreaType::Beach));
    Node& shown = *grid.GetNode().Find("DragBounds");
    EXPECT_FALSE(shown.IsActiveSelf()) << "an aid for shaping them, which players never see";
    auto& holder = *shown.Get<DragBoundHolder>();
    // Sampling the nodes afresh must give exactly the stored points, so a node moved without
    // updating the data fails here.
    const std::vector<DragBoundData> sampled = holder.SampleBounds();
    ASSERT_EQ(sampled.size(), holder.DataHolder().BoundData().size());
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        EXPECT_EQ(sampled[i].CurvePoints(), holder.DataHolder().BoundData()[i].CurvePoints());
    }

    shown.SetActive(true);
    test::StepFrames();
    const auto lines = shown.GetAllInChildren<LineRenderer>();
    // Two lines for each bound, the curve first and then its box.
    ASSERT_EQ(lines.size(), 2 * sampled.size());
    EXPECT_EQ(lines[0]->Points().size(), 16U) << "15 segments";
    // A closed rectangle repeats its first corner, hence five points for four edges.
    EXPECT_EQ(lines[1]->Points().size(), 5U) << "the four edges of the box";
    holder.SetVisualise(false);
    test::StepFrames();
    EXPECT_TRUE(lines[0]->Points().empty() && lines[1]->Points().empty());
}

} // namespace
} // namespace lumbrook::hub
