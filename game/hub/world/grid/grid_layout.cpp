#include "game/hub/world/grid/grid_layout.hpp"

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
    float x;
    float halfWidth;
    /// Nobody walks beyond this.
    float frontZ;
    /// Nobody lingers beyond this, where they would hide it.
    float clearZ;
    /// How far back a character can be dragged: far enough for even a blob to be held over it.
    float dragZ;
};

std::vector<Obstacle> ObstaclesOf(const AreaPlan& plan) {
    std::vector<Obstacle> obstacles{{plan.centerX, 4.6F, 12.8F, 11.5F, 13.2F},
                                    {plan.feedingStation.x, 2.6F, 13.2F, 11.5F, 13.2F},
                                    {plan.vendingMachine.x, 1.3F, 13.5F, 12.5F, 13.2F}};
    if (plan.djBooth) {
        obstacles.push_back({plan.djBooth->x, 2.6F, 12.8F, 12.5F, 12.4F});
    }
    return obstacles;
}

/// The cells whose centres lie within the obstacle's width, from `z` to the back.
Rect CellsBeyond(const Obstacle& obstacle, float z, Vec2 spacing) {
    const Vec2 min{obstacle.x - obstacle.halfWidth, z - MIN_MOVE_Z};
    const Vec2 max{obstacle.x + obstacle.halfWidth, MAX_MOVE_Z - MIN_MOVE_Z + spacing.y};
    return Rect::FromCorners(glm::ceil(min / spacing), glm::ceil(max / spacing));
}

GridBounds BoundsOf(const std::vector<Obstacle>& obstacles, Vec2 spacing) {
    GridBounds bounds{.maxMoveX = MAX_MOVE_X, .minMoveZ = MIN_MOVE_Z, .maxMoveZ = MAX_MOVE_Z, .spacing = spacing};
    for (const Obstacle& obstacle : obstacles) {
        bounds.restrictedAreas.push_back(CellsBeyond(obstacle, obstacle.clearZ, spacing));
        bounds.nonWalkableAreas.push_back(CellsBeyond(obstacle, obstacle.frontZ, spacing));
    }
    return bounds;
}

/// A bay that leaves the back row beside the obstacle and passes just in front of it.
DragBounds CurveAround(const Obstacle& obstacle) {
    const float left = obstacle.x - obstacle.halfWidth - 0.6F;
    const float right = obstacle.x + obstacle.halfWidth + 0.6F;
    // The curve gets three quarters of the way to its control points.
    const float controlZ = MAX_MOVE_Z - (MAX_MOVE_Z - obstacle.dragZ) / 0.75F;
    return {{left, MAX_MOVE_Z}, {left, controlZ}, {right, MAX_MOVE_Z}, {right, controlZ}};
}

} // namespace

GridSystem& BuildGrid(Node& parent, const AreaPlan& plan) {
    const std::vector<Obstacle> obstacles = ObstaclesOf(plan);
    GridSystem::Definition definition{BoundsOf(obstacles, BIG_SPACING), BoundsOf(obstacles, SMALL_SPACING)};
    for (const Obstacle& obstacle : obstacles) {
        definition.dragBounds.emplace_back(CurveAround(obstacle));
    }
    return parent.AddChild("Grid").Add<GridSystem>(std::move(definition));
}

} // namespace lumbrook::hub
