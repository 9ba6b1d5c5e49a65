/*
 * Builds the grid node of an area from its plan. Each fixed obstacle becomes two cell rectangles,
 * one where nobody may walk and a larger or equal one where nobody should linger, and this is
 * worked out once for the big and once for the small cell spacing. The drag curves are added as a
 * switched-off child node, while the grid itself gets their sampled data directly.
 */
#include "game/hub/world/grid/grid_layout.hpp"

#include "engine/render/renderers/line_renderer.hpp"
#include "game/hub/world/grid/grid_system.hpp"
#include "game/hub/world/stage/area_plan.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float MAX_MOVE_X = 22.5F;
constexpr float MIN_MOVE_Z = 9;
constexpr float MAX_MOVE_Z = 14;
constexpr Vec2 BIG_SPACING{1.5F, 1};
constexpr Vec2 SMALL_SPACING{1.125F, 0.72F};

/// Something that stands against the back of the floor.
struct Obstacle {
    std::string_view name;
    float x;
    float halfWidth;
    /// Nobody walks beyond this.
    float frontZ;
    /// Nobody lingers beyond this, where they would hide it.
    float clearZ;
};

std::vector<Obstacle> ObstaclesOf(const AreaPlan& plan) {
    std::vector<Obstacle> obstacles{{"House", plan.centerX, 4.6F, 12.8F, 11.5F},
                                    {"FeedingStation", plan.feedingStation.x, 2.6F, 13.2F, 11.5F},
                                    {"VendingMachine", plan.vendingMachine.x, 1.3F, 13.5F, 12.5F}};
    // Not every plan has a booth; without one its cells stay as free as the rest of the floor.
    if (plan.djBooth) {
        obstacles.push_back({"DJBooth", plan.djBooth->x, 2.6F, 12.8F, 12.5F});
    }
    return obstacles;
}

/// The cells whose centres lie within the obstacle's width, from `z` to the back.
RestrictedArea CellsBeyond(std::string_view name, const Obstacle& obstacle, float z, Vec2 spacing) {
    // Column 0 lies at x 0 and row 0 at `MIN_MOVE_Z`. Rounding up gives the first centre at or
    // past an edge, so `min` belongs to the area and `max` is one past it. An obstacle at x 0 with
    // half width 4.6 and `z` 11.5 gets, at the big spacing, columns -3 to 3 and rows 3 to 5.
    const Vec2i min = glm::ceil(Vec2(obstacle.x - obstacle.halfWidth, z - MIN_MOVE_Z) / spacing);
    // The extra `spacing.y` takes in the last row, which the grid also rounds up and which may lie
    // a little behind `MAX_MOVE_Z`.
    const Vec2i max = glm::ceil(Vec2(obstacle.x + obstacle.halfWidth, MAX_MOVE_Z - MIN_MOVE_Z + spacing.y) / spacing);
    return {std::string(name), {min.x, min.y, max.x - min.x, max.y - min.y}};
}

GridBounds BoundsOf(const std::vector<Obstacle>& obstacles, Vec2 spacing) {
    GridBounds bounds{.minMoveX = -MAX_MOVE_X,
                      .maxMoveX = MAX_MOVE_X,
                      .minMoveZ = MIN_MOVE_Z,
                      .maxMoveZ = MAX_MOVE_Z,
                      .spacing = spacing};
    // The two areas overlap, since `clearZ` is in front of `frontZ` for each obstacle, and the
    // grid lets non-walkable win. They can even be equal: at the big spacing the booth's 12.5 and
    // 12.8 both start at row 4, while at the small one they start at rows 5 and 6.
    for (const Obstacle& obstacle : obstacles) {
        bounds.restrictedAreas.push_back(CellsBeyond(obstacle.name, obstacle, obstacle.clearZ, spacing));
        bounds.nonWalkableAreas.push_back(CellsBeyond(obstacle.name, obstacle, obstacle.frontZ, spacing));
    }
    return bounds;
}

constexpr Color CURVE_COLOR = Color::Hex(0x2f6bff);
constexpr float LINE_WIDTH = 0.05F;

LineRenderer& AddLine(Node& parent, std::string_view name) {
    return parent.AddChild(name).Add<LineRenderer>(RibbonStyle{.startWidth = LINE_WIDTH,
                                                               .endWidth = LINE_WIDTH,
                                                               .colors = Gradient::Between(CURVE_COLOR, CURVE_COLOR),
                                                               .order = 100});
}

/// Each curve of the data, through nodes that stand at its points.
DragBoundHolder& BuildDragBounds(Node& parent, const DragBoundDataHolder& data) {
    Node& node = parent.AddChild("DragBounds");
    node.SetActive(false);
    DragBoundHolder::Definition holder{.dataHolder = data, .dragBoundsList = {}};
    // The nodes only start at the points of the data; moving them changes what is drawn and not
    // the limits that the grid uses.
    for (const DragBoundCurve& curve : data.Curves()) {
        Node& bounds = node.AddChild("Curve");
        std::array<Node*, 4> points{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            points.at(i) = &bounds.AddChild("Point", curve.at(i));
        }
        holder.dragBoundsList.push_back(&bounds.Add<DragBounds>(
            DragBounds::Definition{points, AddLine(bounds, "Line"), AddLine(bounds, "BoundingBox")}));
    }
    return node.Add<DragBoundHolder>(holder);
}

} // namespace

GridSystem& BuildGrid(Node& parent, HubAreaType area) {
    const std::vector<Obstacle> obstacles = ObstaclesOf(PlanOf(area));
    const DragBoundDataHolder& dragBounds = DragBoundDataHolder::Of(area);
    Node& node = parent.AddChild("Grid");
    BuildDragBounds(node, dragBounds);
    return node.Add<GridSystem>(GridSystem::Definition{BoundsOf(obstacles, BIG_SPACING),
                                                       BoundsOf(obstacles, SMALL_SPACING), dragBounds.BoundData()});
}

} // namespace lumbrook::hub
