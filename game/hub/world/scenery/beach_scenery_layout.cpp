/*
 * Paints the beach from back to front: sky, sea, surf, the furnished shore and a pool to wade in.
 * The sea consists of layers at growing nearness, whose coordinates are those seen on the
 * backdrop, while shore pieces are placed by x and depth on the ground. A SceneryPainter creates
 * the sprites and starts their idle motion; within one layer or group, a piece listed later lies
 * in front of the earlier ones. Only the pool adds something that is more than a picture, a
 * trigger volume with a Water component. The area plan must contain a DJ booth and a pool, because
 * both are read without a check.
 */
#include "game/hub/world/scenery/scenery_layout.hpp"

#include "game/hub/world/scenery/scenery_painter.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "game/hub/world/stage/water.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// Depth on the ground where the back row of the shore stands. Larger values are farther from the
// camera: the small pieces in front stand at about 8.
constexpr float AT_WATER = 14.55F;
/// It lies inside the painted pool. Half of its height is the depth to which a character wades.
constexpr Vec3 POOL_SIZE{4.7F, 0.5F, 1.4F};

void PaintSea(SceneryPainter& painter) {
    painter.OpenSky({2.7F, 3.8F});

    // Layers get nearer from here on: 2.2, 1.4 and 1 times the distance from the eye to the
    // backdrop. The farther ones shift less on screen when the camera moves sideways.
    Node& horizon = painter.Layer("Horizon", 2.2F);
    painter.Tile(horizon, {.sprite = "sea"}, 8);
    // The gulls set a squeeze together with a drift, which makes them flap quickly while they
    // glide slowly. The sailboat turns round at both ends of its way.
    painter.Put(horizon, {{.sprite = "island", .at = {-14.6F, 1.86F}},
                          {.sprite = "lighthouse", .at = {6.6F, 1.7F}},
                          {.sprite = "island", .at = {15, 1.86F}, .scale = -0.75F},
                          {.sprite = "sailboat",
                           .at = {-9, 1.66F},
                           .scale = 0.8F,
                           .motion = {.time = 30, .drift = {1.6F, 0}, .turnsRound = true}},
                          {.sprite = "hub/props/gull",
                           .at = {5.4F, 4.1F},
                           .motion = {.time = 13, .drift = {1.8F, 0.2F}, .squeeze = {1, 0.4F}}},
                          {.sprite = "hub/props/gull",
                           .at = {6.2F, 3.7F},
                           .scale = 0.7F,
                           .motion = {.time = 12, .drift = {1.6F, -0.2F}, .squeeze = {1, 0.4F}}},
                          {.sprite = "hub/props/gull",
                           .at = {-12, 3.1F},
                           .scale = 0.8F,
                           .motion = {.time = 14, .drift = {-2, 0.3F}, .squeeze = {1, 0.4F}}}});

    Node& bay = painter.Layer("Bay", 1.4F);
    painter.Tile(bay, {.sprite = "swell", .at = {0, 1.25F}, .motion = {.time = 3.4F, .drift = {0.3F, 0.03F}}}, 6);
    // Put between the two rows of swell on purpose. The first row makes 10 children, so the whale
    // and the boat become numbers 11 and 12: in front of that row and behind the next, they seem
    // to float in the water.
    painter.Put(
        bay,
        {{.sprite = "whale", .at = {-13.4F, 1.05F}, .motion = {.time = 2.4F, .drift = {0, 0.05F}, .swingDegrees = 3}},
         {.sprite = "sailboat", .at = {16.4F, 0.9F}, .scale = 1.15F, .motion = {.time = 1.9F, .swingDegrees = 5}}});
    // Shifted by 0.7 and drifting the opposite way to the first row, with another time, so that
    // the two rows slide past each other.
    painter.Tile(bay, {.sprite = "swell", .at = {0.7F, 0.8F}, .motion = {.time = 2.8F, .drift = {-0.35F, 0.03F}}}, 6);

    painter.Tile(painter.Layer("Surf", 1),
                 {.sprite = "surf", .at = {0, 0.26F}, .motion = {.time = 2.6F, .drift = {0.08F, 0.09F}}}, 6);
}

void AddPalm(SceneryPainter& painter, float x, float scale) {
    const float size = std::abs(scale);
    painter.StandBack({x, AT_WATER}, {{.sprite = "palm_trunk", .scale = scale},
                                      {.sprite = "palm_crown",
                                       .at = {0.42F * scale, 3 * size},
                                       .scale = size,
                                       .motion = {.time = 2 + size, .swingDegrees = 3}},
                                      {.sprite = "dune_grass", .at = {0.4F, -0.05F}, .scale = 0.7F, .wind = 0.06F}});
}

void AddPartyLights(SceneryPainter& painter, float x) {
    // The two sets of bulbs lie over the poles and dim to 0.45 at different paces. Their full
    // cycles last 1.4 and 1.8 seconds, so they are both at full brightness together only every
    // 12.6 seconds.
    painter.StandBack({x, AT_WATER + 0.1F}, {{.sprite = "light_poles"},
                                             {.sprite = "lights_odd", .motion = {.time = 0.7F, .alpha = 0.45F}},
                                             {.sprite = "lights_even", .motion = {.time = 0.9F, .alpha = 0.45F}}});
}

void FurnishShore(SceneryPainter& painter, const AreaPlan& plan) {
    AddPalm(painter, -26.4F, 1.1F);
    AddPalm(painter, -15.6F, -1.05F);
    AddPalm(painter, 22.8F, -1.1F);
    AddPalm(painter, 27, -0.9F);
    // The lights take their x from the plan, so they move along with the booth.
    AddPartyLights(painter, plan.djBooth->x);
    painter.StandBack({-23.2F, AT_WATER}, {{.sprite = "lifeguard_tower"}});
    painter.StandBack({-19.2F, AT_WATER}, {{.sprite = "cabins"}});
    painter.StandBack({-10.8F, AT_WATER}, {{.sprite = "surfboards", .scale = 0.9F}});
    painter.StandBack({8, AT_WATER}, {{.sprite = "rocks", .scale = 0.9F}});
    painter.StandBack({18.9F, AT_WATER}, {{.sprite = "parasol"}});
    painter.StandBack({24.8F, AT_WATER - 0.4F}, {{.sprite = "sandcastle"}});

    // Flat things on the sand, in the open ground between the back row and the front one. A
    // negative scale mirrors a sprite, which makes repeated ones look less alike.
    painter.Lay({{.sprite = "shells", .at = {-22, 9.2F}},
                 {.sprite = "towel", .at = {-15.4F, 9.4F}},
                 {.sprite = "shells", .at = {7.8F, 9.1F}, .scale = -0.9F},
                 {.sprite = "footprints", .at = {-19.0F, 9.9F}},
                 {.sprite = "footprints", .at = {7.2F, 10.2F}},
                 {.sprite = "footprints", .at = {17.4F, 9.6F}, .scale = -1.0F},
                 {.sprite = "towel", .at = {11.8F, 9.9F}, .scale = -1},
                 {.sprite = "shells", .at = {16, 10.7F}},
                 {.sprite = "shells", .at = {21, 9.3F}, .scale = -1}});
    // The front row, nearer to the camera than the things lying on the sand.
    painter.Stand({{.sprite = "dune_grass", .at = {-19.4F, 8.15F}, .scale = 0.8F, .wind = 0.06F},
                   {.sprite = "corals", .at = {-17.0F, 8.1F}, .scale = 0.9F},
                   {.sprite = "bucket", .at = {-9.4F, 8.2F}, .scale = -0.85F},
                   {.sprite = "corals", .at = {-3.9F, 8.1F}, .scale = 0.85F},
                   {.sprite = "bucket", .at = {4.2F, 8.2F}, .scale = 0.85F},
                   {.sprite = "turtle",
                    .at = {10.8F, 8.3F},
                    .scale = 0.85F,
                    .motion = {.time = 14, .drift = {0.8F, 0}, .turnsRound = true}},
                   {.sprite = "corals", .at = {14.0F, 8.1F}, .scale = -0.9F},
                   {.sprite = "sandcastle", .at = {19.6F, 8.2F}, .scale = 0.7F},
                   {.sprite = "rocks", .at = {-12.6F, 8.25F}, .scale = -0.7F},
                   {.sprite = "dune_grass", .at = {-4.9F, 8.1F}, .scale = 0.7F, .wind = 0.06F},
                   {.sprite = "dune_grass", .at = {8.6F, 8.15F}, .scale = -0.8F, .wind = 0.06F},
                   {.sprite = "rocks", .at = {17.4F, 8.25F}, .scale = 0.6F}});
}

void AddPool(SceneryPainter& painter, Node& parent, Vec2 place) {
    painter.Lay({{.sprite = "pool", .at = place},
                 {.sprite = "pool_glints",
                  .at = place - Vec2(0, 0.05F),
                  .motion = {.time = 2.2F, .drift = {0.14F, 0}, .alpha = 0.3F}}});
    // The volume hangs on the given parent rather than among the scenery's sprites, at the same
    // ground point as the painted pool. As a trigger it lets bodies enter instead of blocking
    // them. The collider is added first because Water is constructed with it.
    Node& node = parent.AddChild("Water", stage::OnGround(place));
    node.Add<Water>(node.Add<BoxCollider>(POOL_SIZE, ColliderDefinition{.isTrigger = true}));
}

} // namespace

void BuildBeachScenery(Node& parent) {
    const AreaPlan& plan = PlanOf(HubAreaType::Beach);
    SceneryPainter painter(parent, "hub/beach");
    // The sand runs 0.7 past the backdrop, so that it continues beneath the surf, which stands on
    // the backdrop's line.
    painter.Floor(0.7F);
    PaintSea(painter);
    FurnishShore(painter, plan);
    AddPool(painter, parent, *plan.pool);
}

} // namespace lumbrook::hub
