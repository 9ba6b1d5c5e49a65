/*
 * Paints the home's interior: a floor, a tiled back wall with windows and hanging things, then
 * furniture, toys and rugs. What belongs to the wall is put into a single layer at the backdrop's
 * own distance, where a unit equals a world unit, so wall and floor pieces with the same x line
 * up. The order of the calls matters within the wall layer, since each piece added there lies in
 * front of the earlier ones.
 */
#include "game/hub/world/scenery/scenery_layout.hpp"

#include "game/hub/world/scenery/scenery_painter.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Depth on the ground for furniture that stands against the wall.
constexpr float AT_WALL = 14.9F;
// Height in the wall layer from which the lamps and mobiles hang.
constexpr float CEILING = 4.9F;

// Stacks a window from back to front: the view, the sun if there is one, a cloud and the frame.
// The cloud therefore passes in front of the sun, and the frame covers both. The window at 6.3 has
// its sun at (6.72, 3.32), while its cloud travels from 5.7 to 6.7. A sunbeam lies on the floor
// below each window, sunny or not.
void AddWindow(SceneryPainter& painter, Node& wall, float x, bool isSunny) {
    const float sill = 1.62F;
    painter.Put(wall, {{.sprite = "window_view", .at = {x, sill}}});
    if (isSunny) {
        painter.Put(wall,
                    {{.sprite = "window_sun", .at = {x + 0.42F, sill + 1.7F}, .motion = {.time = 24, .spins = true}}});
    }
    painter.Put(wall,
                {{.sprite = "window_cloud", .at = {x - 0.1F, sill + 1.38F}, .motion = {.time = 9, .drift = {0.5F, 0}}},
                 {.sprite = "window_frame", .at = {x, sill}}});
    painter.Lay({{.sprite = "sunbeam", .at = {x, 14.7F}, .motion = {.time = 4, .alpha = 0.6F}}});
}

// The leaves are added before the pot, so the pot hides their lower ends. Their height grows with
// the scale, 0.612 for 0.85. The scale must be positive, as a negative one would put the leaves
// below the ground.
void AddPlant(SceneryPainter& painter, float x, float scale) {
    painter.StandBack({x, AT_WALL}, {{.sprite = "leaves", .at = {0, 0.72F * scale}, .scale = scale, .wind = 0.06F},
                                     {.sprite = "pot", .scale = scale}});
}

void FurnishWall(SceneryPainter& painter) {
    Node& wall = painter.Layer("Wall", 1);
    // The wallpaper must be the first thing in this layer, or it would cover what was put there
    // before it.
    painter.Tile(wall, {.sprite = "wall"}, 6);
    AddWindow(painter, wall, -14.6F, false);
    AddWindow(painter, wall, 6.3F, true);
    AddWindow(painter, wall, 20.6F, false);
    // The pendulum comes before the clock so that the clock covers its upper end. It takes one
    // second each way, while the lamps and mobiles have slightly different times to keep them from
    // swinging in step.
    painter.Put(wall,
                {{.sprite = "door", .at = {-26, 0}},
                 {.sprite = "pictures", .at = {-19, 3}},
                 {.sprite = "mobile", .at = {-6.3F, CEILING}, .motion = {.time = 2.6F, .swingDegrees = 3}},
                 {.sprite = "lamp", .at = {-24, CEILING}, .scale = 0.8F, .motion = {.time = 2.9F, .swingDegrees = 2}},
                 {.sprite = "lamp", .at = {11.9F, CEILING}, .scale = 0.8F, .motion = {.time = 3.1F, .swingDegrees = 2}},
                 {.sprite = "pendulum", .at = {13.4F, 2.9F}, .motion = {.time = 1, .swingDegrees = 11}},
                 {.sprite = "clock", .at = {13.4F, 3.2F}},
                 {.sprite = "shelf", .at = {16.5F, 3.2F}},
                 {.sprite = "mobile", .at = {26.4F, CEILING}, .motion = {.time = 2.3F, .swingDegrees = 3}}});
}

void FurnishFloor(SceneryPainter& painter) {
    painter.StandBack({-22.8F, AT_WALL}, {{.sprite = "bookcase"}});
    painter.StandBack({-18.9F, AT_WALL}, {{.sprite = "sofa"}});
    painter.StandBack({-13.2F, AT_WALL}, {{.sprite = "train", .scale = 0.9F}});
    // The fish come after the aquarium to be seen in front of it. The second is mirrored and has a
    // negative drift: it starts on the right and swims left, so both fish face the way they move
    // and still do after each turn.
    painter.StandBack(
        {16.5F, AT_WALL},
        {{.sprite = "aquarium"},
         {.sprite = "fish", .at = {0, 1.98F}, .motion = {.time = 4, .drift = {0.66F, 0.05F}, .turnsRound = true}},
         {.sprite = "fish",
          .at = {0, 1.62F},
          .scale = -0.65F,
          .motion = {.time = 2.9F, .drift = {-0.6F, 0.04F}, .turnsRound = true}}});
    painter.StandBack({24.2F, AT_WALL - 0.2F}, {{.sprite = "tent"}});
    painter.StandBack({8.3F, AT_WALL}, {{.sprite = "blocks", .scale = 0.8F}});
    AddPlant(painter, -6.3F, 0.85F);
    AddPlant(painter, 27, 1);
    // Toys along the front edge of the room, at a depth of about 8.2.
    painter.Stand({{.sprite = "blocks", .at = {-22.6F, 8.4F}, .scale = 0.8F},
                   {.sprite = "picture_books", .at = {-14.6F, 8.2F}, .scale = 0.8F},
                   {.sprite = "pull_duck", .at = {-12.4F, 8.2F}, .scale = 0.85F},
                   {.sprite = "cushions", .at = {-8.0F, 8.15F}, .scale = 0.85F},
                   {.sprite = "ring_stacker", .at = {-5.0F, 8.2F}, .scale = 0.85F},
                   {.sprite = "pull_duck", .at = {3.6F, 8.2F}, .scale = -0.85F},
                   {.sprite = "picture_books", .at = {7.4F, 8.2F}, .scale = -0.8F},
                   {.sprite = "cushions", .at = {13.4F, 8.15F}, .scale = -0.85F},
                   {.sprite = "ring_stacker", .at = {19.0F, 8.2F}, .scale = 0.85F}});
    // The round rug follows the plan's centre and the gathering place instead of fixed numbers, so
    // it stays under that spot if either changes.
    painter.Lay({{.sprite = "rug_patchwork", .at = {-18.6F, 9.8F}},
                 {.sprite = "rug_star", .at = {-10.2F, 9.9F}},
                 {.sprite = "rug_round", .at = {PlanOf(HubAreaType::Home).centerX, stage::GATHERING_Z - 0.1F}},
                 {.sprite = "drawing", .at = {-6.9F, 11.2F}, .scale = 0.9F},
                 {.sprite = "drawing", .at = {5.6F, 9.6F}, .scale = -0.9F},
                 {.sprite = "rug_rainbow", .at = {10.6F, 9.9F}},
                 {.sprite = "rug_star", .at = {21.4F, 9.6F}, .scale = -0.85F},
                 {.sprite = "rug_patchwork", .at = {16.4F, 9.5F}, .scale = -0.7F}});
}

} // namespace

void BuildHomeScenery(Node& parent) {
    SceneryPainter painter(parent, "hub/home");
    painter.Floor();
    FurnishWall(painter);
    FurnishFloor(painter);
}

} // namespace lumbrook::hub
