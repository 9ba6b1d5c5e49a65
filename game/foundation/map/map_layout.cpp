/*
 * Assembles the whole map under one root: the camera with its sky, the scenery, the hint and the
 * tiles, with `MapController` added last because it takes references or pointers to the others.
 * Scenery comes from small tables of props, each placed by `AddProp` and, where it moves, handed
 * to an animator or the wind effect. From then on those components do the moving, and nothing here
 * is called again for each frame.
 */
#include "game/foundation/map/map_layout.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/animation/basic_object_animator.hpp"
#include "game/foundation/effects/wind_effect_controller.hpp"
#include "game/foundation/map/ambient/balloon_animator.hpp"
#include "game/foundation/map/ambient/butterfly_animator.hpp"
#include "game/foundation/map/areas/areas_layout.hpp"
#include "game/foundation/map/areas/map_area_base.hpp"
#include "game/foundation/map/map_controller.hpp"
#include "game/foundation/ui/hints/hint_map.hpp"

#include <array>

namespace lumbrook::map {
namespace {

using namespace engine;
using Action = ManualBasicObjectAnimator::ActionType;

// Layers of the entire scene. The tiles use orders from 0 up, so the negative ones, -10 to -6, lie
// behind them, and `BRIDGE` at 20 and those after it lie in front. A new tile layer has to stay
// below 20.
enum Order { SKY = -10, CLOUDS, BALLOON, LAND, PLANTS, BRIDGE = 20, BUTTERFLY, HINT };

// Half the height of the view in world units, so the camera sees 10.8 from top to bottom.
constexpr float CAMERA_SIZE = 5.4f;

struct Prop {
    const char* sprite;
    Vec2 position;
    float scale;
};

constexpr std::array<Prop, 7> CLOUD_PROPS{{
    {"map/puff", {-12.2f, 4.1f}, 1},
    {"map/puff", {0.6f, 4.6f}, 0.7f},
    {"map/puff", {7, 4.4f}, 1},
    {"map/puff", {13, 4.7f}, 0.65f},
    {"map/puff", {20.5f, 4.3f}, 0.9f},
    {"map/puff", {26, 4.7f}, 0.6f},
    {"map/puff", {33, 3.6f}, 0.9f},
}};

constexpr std::array<Prop, 7> PLANT_PROPS{{
    {"map/apple_tree", {-16, -0.4f}, 0.9f},
    {"map/blossom_tree", {-13.1f, -0.6f}, 0.85f},
    {"map/apple_tree", {-11.3f, -1.7f}, 0.95f},
    {"map/blossom_tree", {1.85f, -1.0f}, 0.45f},
    {"map/sunflower", {2.2f, -2.9f}, 0.6f},
    {"map/sunflower", {2.9f, -3.1f}, 0.5f},
    {"map/palm", {16, -1.2f}, 0.7f},
}};

/// The ripples are a third of the usual, which would shake the small plants of the map like a storm.
constexpr Vec4 PLANT_RIPPLES_ALONG_X{0.008f, 0.027f, -0.047f, 0.033f};
constexpr Vec4 PLANT_RIPPLES_ALONG_Z{0.002f, 0.013f, -0.013f, 0.067f};

/// The trees move their crowns, the sunflowers their heads and the palm its fronds; trunks and stems keep still.
std::string_view WindMaskOf(std::string_view plant) {
    if (plant == "map/sunflower") {
        return "map/bloom_sway";
    }
    // Whatever is neither sunflower nor palm gets the tree mask, so a new kind of plant needs its
    // own case here unless it is shaped like a tree.
    return plant == "map/palm" ? "map/crown_sway" : "map/canopy_sway";
}

SpriteRenderer& AddProp(Node& parent, const Prop& prop, int order) {
    SpriteRenderer& renderer =
        AddSprite(parent, "Prop", {.sprite = prop.sprite, .order = order}, Vec3(prop.position, 0));
    renderer.GetNode().SetLocalScale(prop.scale);
    return renderer;
}

// For `Move`, `to` is a position and not an offset: the clouds add 1.2 to their own x, and the
// whale is given its target outright.
void Swing(const Component& what, Action action, Vec3 to, Seconds duration) {
    what.GetNode().Add<BasicObjectAnimator>(BasicObjectAnimator::Definition{
        .animations = {{action, to, duration, Ease::InOutSine}}, .delay = duration / 2, .randomDelay = true});
}

void BuildLandscape(Node& scenery) {
    for (const char* piece : {"map/land_west", "map/land_middle", "map/land_east"}) {
        AddSprite(scenery, "Land", {.sprite = piece, .order = LAND});
    }
    for (const Prop& cloud : CLOUD_PROPS) {
        // All the clouds cover the same 1.2 units, but the time shrinks with the scale: 9 s at
        // scale 1 and 5.4 s at 0.6. Small clouds therefore drift faster.
        Swing(AddProp(scenery, cloud, CLOUDS), Action::Move, Vec3(cloud.position + Vec2(1.2f, 0), 0), 9 * cloud.scale);
    }
    for (const Prop& plant : PLANT_PROPS) {
        SpriteRenderer& renderer = AddProp(scenery, plant, PLANTS);
        // The plant's x serves as its time offset, so neighbours do not sway in step: the
        // sunflowers at 2.2 and 2.9 are 0.7 apart.
        renderer.GetNode().Add<WindEffectController>(
            renderer, WindEffectController::Definition{.intensityMask = WindMaskOf(plant.sprite),
                                                       .maskIntensity = 1,
                                                       .timeOffset = plant.position.x,
                                                       .waveAlongX = PLANT_RIPPLES_ALONG_X,
                                                       .waveAlongZ = PLANT_RIPPLES_ALONG_Z});
    }
    AddProp(scenery, {"map/bridge", {16.6f, -2.92f}, 1}, BRIDGE);
    Swing(AddProp(scenery, {"map/sun", {29.6f, 3.7f}, 1}, CLOUDS), Action::Rotate, {0, 0, 14}, 3);
    Swing(AddProp(scenery, {"map/sailboat", {30.4f, 0.1f}, 1}, PLANTS), Action::Rotate, {0, 0, -7}, 1.8f);
    Swing(AddProp(scenery, {"map/whale", {30.5f, -3.6f}, 1}, PLANTS), Action::Move, {30.4f, -3.45f, 0}, 1.5f);
}

void BuildFliers(Node& scenery) {
    AddProp(scenery, {"map/balloon", {16.2f, 3.3f}, 0.8f}, BALLOON).GetNode().Add<BalloonAnimator>(0.22f, Vec2(4, 5));

    // Two nodes, because two animations run at once: the path moves this outer one, while the
    // flapping squeezes the sprite below it to 0.35 of its width. On a single node the flapping
    // would also scale whatever else hung there.
    Node& butterfly = scenery.AddChild("Butterfly");
    Swing(AddProp(butterfly, {"map/butterfly", {0, 0}, 1}, BUTTERFLY), Action::Scale, {0.35f, 1, 1}, 0.12f);
    butterfly.Add<ButterflyAnimator>(
        ButterflyAnimator::Definition{.butterfly = &butterfly,
                                      .pathPoints = {{{2.6f, -1.6f, 0}, {4.5f, -3, 0}, {1, -3, 0}},
                                                     {{6, 2.6f, 0}, {3.6f, -0.6f, 0}, {3, 2.6f, 0}},
                                                     {{14, 1, 0}, {9, 2.6f, 0}, {14, 4.5f, 0}},
                                                     {{8, -2, 0}, {14, -2.5f, 0}, {10, -1.2f, 0}}},
                                      .fullLoopDuration = 16});
}

} // namespace

void BuildMapScene(Node& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10})
                         .Add<Camera>(CameraDefinition{.orthographicSize = CAMERA_SIZE, .sendsPointerEvents = true});
    // A child of the camera, so it stays behind the view during a pan. The local z of 10 cancels
    // the camera's -10 and puts it at depth 0, and twice `CAMERA_SIZE` fills the view's height
    // exactly.
    SpriteRenderer& sky = AddSprite(
        camera.GetNode(), "Sky", {.sprite = Sprite::White(), .order = SKY, .size = Vec2(2 * CAMERA_SIZE)}, {0, 0, 10});
    sky.SetVerticalGradient(Color::Hex(0x8fd3ff), Color::Hex(0xfff6f0));

    Node& scenery = root.AddChild("Scenery");
    BuildLandscape(scenery);
    BuildFliers(scenery);

    Node& hint = root.AddChild("Hint");
    hint.SetLocalScale(1.5f);
    // The arguments are evaluated before the controller is made, so the tiles are complete by
    // then. C++ does not fix the order among the arguments, so none of them may rely on another
    // having run.
    root.Add<MapController>(MapController::Definition{.mainCamera = &camera, .preservableSpriteBackgrounds = {&sky}},
                            MapAreasData(), BuildMapAreas(root), hint.Add<HintMap>(HINT));
}

} // namespace lumbrook::map
