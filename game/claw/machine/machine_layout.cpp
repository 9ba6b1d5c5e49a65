/*
 * Builds the camera and the inside of the machine from fixed measurements in world units. The
 * walls, the touch area and the dimming veil become children of one background node, whose
 * `BackgroundManager` receives pointers to them.
 */
#include "game/claw/machine/machine_layout.hpp"

#include "engine/input/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/claw/machine/background_manager.hpp"
#include "game/claw/machine/background_touch_listener.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float WIDTH = 26;
// The surface on which things lie, not the middle of the slab.
constexpr float FLOOR_HEIGHT = -4.2f;
constexpr float CEILING_HEIGHT = 5.6f;
// The slabs' centres lie half of this beyond the surfaces: -4.2 - 1.2 = -5.4 for the ground and
// 5.6 + 1.2 = 6.8 for the ceiling.
constexpr float SLAB_THICKNESS = 2.4f;
/// The side walls begin where the cabinet's pillars do.
constexpr float WALL_X = 13.26f;
// The inner faces stand at 13.26 - 0.95 = 12.31 from the middle. The slabs reach out to 13, so
// they overlap the walls and leave no gap in the corners.
constexpr Vec2 WALL_SIZE{1.9f, 18};
/// More than any screen shows.
constexpr Vec2 COVER_SIZE{60, 16};

BackgroundCollider* AddWall(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    return &parent.AddChild(name, {position, 0}).Add<BackgroundCollider>(size);
}

void AddGlass(Node& parent) {
    // The third number is no depth but the horizontal scale of the glare.
    for (const Vec3 glare : {Vec3(-8.2f, 0.7f, 1), Vec3(1.5f, 0.7f, 0.6f), Vec3(8.4f, 0.7f, 1.2f)}) {
        AddSprite(
            parent, "Glare",
            {.sprite = "claw/cabinet/glare", .order = 50, .layer = SortingLayerHelper::GetLayerID(SortingLayers::Claw)},
            {glare.x, glare.y, 0})
            .GetNode()
            .SetLocalScale({glare.z, 1, 1});
    }
}

} // namespace

CameraController& BuildCamera(Node& parent) {
    // The top of the view, -0.16 + 5.76 = 5.6, meets `CEILING_HEIGHT`; a change to one of these
    // calls for a change to the others.
    Node& node = parent.AddChild("Camera", {0, -0.16f, -20});
    return node.Add<CameraController>(node.Add<Camera>(
        CameraDefinition{.orthographicSize = 5.76f, .background = Color::Hex(0xc9b2fa), .sendsPointerEvents = true}));
}

BackgroundManager& BuildBackground(Node& parent) {
    Node& node = parent.AddChild("Background");
    // A node of its own lets `ToggleTouchListener` switch input off while the walls stay active.
    Node& touchArea = node.AddChild("TouchArea", {0, 0, 5});
    touchArea.Add<BoxCollider>(Vec3(COVER_SIZE, 1));
    AddGlass(node);
    // All parts exist before the manager is constructed, which it needs in order to bind the touch
    // area's events.
    return node.Add<BackgroundManager>(BackgroundManager::Definition{
        .fadeRenderer = &AddSprite(node, "Dimmer", {.sprite = Sprite::White(), .order = 1, .size = COVER_SIZE}),
        .fadeInPurple = Color::Hex(0x4a1f8f, 0.72f),
        .fadeInBlue = Color::Hex(0x14348f, 0.72f),
        .fadeOutColor = Color::Hex(0x3f3f94, 0),
        .groundCollider = AddWall(node, "Ground", {0, FLOOR_HEIGHT - SLAB_THICKNESS / 2}, {WIDTH, SLAB_THICKNESS}),
        .ceilingCollider = AddWall(node, "Ceiling", {0, CEILING_HEIGHT + SLAB_THICKNESS / 2}, {WIDTH, SLAB_THICKNESS}),
        .leftCollider = AddWall(node, "LeftWall", {-WALL_X, 0}, WALL_SIZE),
        .rightCollider = AddWall(node, "RightWall", {WALL_X, 0}, WALL_SIZE),
        .touchListener = &touchArea.Add<BackgroundTouchListener>()});
}

} // namespace lumbrook::claw
