/*
 * Builds the yard's scenery out of sprites, from the sky down to the lawn. BuildYardScenery makes
 * one painter and hands it through three steps: the landscape behind the ground, the border along
 * the fence, and the things on the lawn. The steps share nothing but that painter. Places given to
 * Lay, Stand and StandBack are (x, z) on the ground, while those inside a layer or a StandBack
 * group are (x, y) from its origin.
 */
#include "game/hub/world/scenery/scenery_layout.hpp"

#include "game/hub/world/scenery/scenery_painter.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

// The z of the border, 0.3 in front of the backdrop at 15.2. A smaller z is nearer, so the tulips
// at AT_FENCE - 0.3 stand before the bushes.
constexpr float AT_FENCE = 14.9F;

void PaintLandscape(SceneryPainter& painter) {
    painter.OpenSky({5.8F, 3.6F});

    // Of the three layers made here this one scrolls the most slowly; NearHills at 1.45 is
    // quicker, and the fence at 1 keeps pace with the ground.
    Node& far = painter.Layer("FarHills", 2.2F);
    // Put in before the hills, so that they cover it where the two overlap.
    painter.Put(far, {{.sprite = "rainbow", .at = {-8.4F, 1.3F}}});
    painter.Tile(far, {.sprite = "far_hills"}, 16);

    Node& near = painter.Layer("NearHills", 1.45F);
    // The mills come before their hills for the same reason. The sails share the mill's x and sit
    // 0.96 higher: the mill at (18, 1.8) has them at (18, 2.76).
    for (const Vec2 mill : {Vec2(-16.8F, 1.55F), Vec2(18, 1.8F), Vec2(-3, 1.55F)}) {
        painter.Put(near,
                    {{.sprite = "windmill", .at = mill},
                     {.sprite = "windmill_sails", .at = mill + Vec2(0, 0.96F), .motion = {.time = 11, .spins = true}}});
    }
    painter.Tile(near, {.sprite = "near_hills"}, 14);

    painter.Tile(painter.Layer("Fence", 1), {.sprite = "fence"}, 6);
}

void AddTree(SceneryPainter& painter, float x, std::string_view crown, float scale) {
    painter.StandBack({x, AT_FENCE + 0.1F},
                      {{.sprite = "trunk", .scale = scale},
                       {.sprite = crown, .at = {0, 1.95F * scale}, .scale = scale, .wind = 0.05F}});
}

void PlantBorder(SceneryPainter& painter) {
    AddTree(painter, -26.6F, "blossom_crown", 1);
    AddTree(painter, -17.2F, "apple_crown", 1);
    AddTree(painter, -6.6F, "blossom_crown", 0.9F);
    AddTree(painter, 24.2F, "apple_crown", 0.95F);
    painter.StandBack({-22.6F, AT_FENCE}, {{.sprite = "shed"}});
    // Offsets count from the group's place, so this sunflower stands at x = 18.2.
    painter.StandBack({20.2F, AT_FENCE}, {{.sprite = "vegetable_bed"},
                                          {.sprite = "sunflower", .at = {-2, 0}, .scale = 0.9F, .wind = 0.09F}});
    painter.StandBack({-13.2F, AT_FENCE}, {{.sprite = "sunflower", .at = {1.5F, 0}, .wind = 0.1F},
                                           {.sprite = "sunflower", .at = {0.6F, 0.1F}, .scale = -0.85F, .wind = 0.09F},
                                           {.sprite = "bench", .at = {-0.9F, 0}}});
    painter.StandBack({-4, AT_FENCE}, {{.sprite = "birdhouse", .at = {0.4F, 0}},
                                       {.sprite = "berry_bush", .at = {-0.4F, 0}, .scale = 0.8F}});
    painter.StandBack({7.3F, AT_FENCE}, {{.sprite = "sunflower", .wind = 0.1F}, {.sprite = "bush", .scale = 0.8F}});
    painter.StandBack({-19.6F, AT_FENCE - 0.1F}, {{.sprite = "bush", .scale = 0.9F}});
    painter.StandBack({13.8F, AT_FENCE}, {{.sprite = "berry_bush", .scale = 0.8F}});
    painter.StandBack({26.6F, AT_FENCE}, {{.sprite = "bush"}});
    for (const float x : {-24.8F, -15.9F, -7.9F, 22.8F}) {
        painter.StandBack({x, AT_FENCE - 0.3F}, {{.sprite = "tulips", .scale = 0.8F, .wind = 0.06F}});
    }
}

void DressLawn(SceneryPainter& painter) {
    // The clearing takes its x from the yard's plan and its z from the gathering line, so it moves
    // with them; the other pieces have fixed places.
    painter.Lay({{.sprite = "flower_patch", .at = {-22, 9.8F}},
                 {.sprite = "picnic_blanket", .at = {-16.8F, 9.7F}},
                 {.sprite = "flower_patch", .at = {-10.4F, 11.6F}},
                 {.sprite = "stepping_stones", .at = {-6.2F, 9.7F}},
                 {.sprite = "clearing", .at = {PlanOf(HubAreaType::Yard).centerX, stage::GATHERING_Z - 0.1F}},
                 {.sprite = "stepping_stones", .at = {10.2F, 10.3F}, .scale = -1},
                 {.sprite = "flower_patch", .at = {15.6F, 11.2F}},
                 {.sprite = "picnic_blanket", .at = {18.6F, 9.3F}, .scale = -0.8F}});
    // At z 8.05 to 8.35 these are nearer than the gathering line at 10.4, so they can cover
    // characters standing there. The snail creeps from x = -6.9 to -5.5 in 16 seconds and returns
    // mirrored.
    painter.Stand({{.sprite = "toadstools", .at = {-20.4F, 8.35F}, .scale = 0.8F},
                   {.sprite = "flower_bed", .at = {-17.4F, 8.05F}, .wind = 0.03F},
                   {.sprite = "watering_can", .at = {-14.2F, 8.25F}, .scale = 0.85F},
                   {.sprite = "flower_bed", .at = {-9.0F, 8.05F}, .scale = -1.0F, .wind = 0.03F},
                   {.sprite = "snail",
                    .at = {-6.2F, 8.3F},
                    .scale = 0.85F,
                    .motion = {.time = 16, .drift = {0.7F, 0}, .turnsRound = true}},
                   {.sprite = "flower_bed", .at = {-1.6F, 8.05F}, .scale = 0.9F, .wind = 0.03F},
                   {.sprite = "flower_bed", .at = {5.6F, 8.05F}, .scale = -0.9F, .wind = 0.03F},
                   {.sprite = "watering_can", .at = {9.4F, 8.25F}, .scale = -0.85F},
                   {.sprite = "flower_bed", .at = {12.2F, 8.05F}, .wind = 0.03F},
                   {.sprite = "flower_bed", .at = {17.6F, 8.05F}, .scale = -1.0F, .wind = 0.03F},
                   {.sprite = "tulips", .at = {-12, 8.2F}, .scale = 0.75F, .wind = 0.05F},
                   {.sprite = "toadstools", .at = {-3.2F, 8.3F}, .scale = -0.7F},
                   {.sprite = "tulips", .at = {7, 8.15F}, .scale = -0.7F, .wind = 0.05F},
                   {.sprite = "toadstools", .at = {14.6F, 8.35F}, .scale = 0.8F},
                   {.sprite = "tulips", .at = {22.6F, 8.2F}, .scale = 0.75F, .wind = 0.05F}});

    // Raised before each use: the butterflies take 5.7, 6.4, 7.1 and 7.8 seconds one way, so they
    // don't move in step.
    float time = 5;
    for (const float x : {-19.0F, -8.0F, 7.0F, 21.5F}) {
        time += 0.7F;
        painter.StandBack(
            {x, 14.5F},
            {{.sprite = "butterfly",
              .at = {0, 2.3F},
              .scale = 0.8F,
              .motion = {.time = time, .drift = {1.5F, 0.45F}, .swingDegrees = -20, .squeeze = {0.35F, 1}}}});
    }
}

} // namespace

void BuildYardScenery(Node& parent) {
    SceneryPainter painter(parent, "hub/yard");
    // With the default reach the floor runs 0.1 under the backdrop, which leaves no gap at the
    // seam.
    painter.Floor();
    PaintLandscape(painter);
    PlantBorder(painter);
    DressLawn(painter);
}

} // namespace lumbrook::hub
