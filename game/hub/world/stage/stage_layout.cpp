#include "game/hub/world/stage/stage_layout.hpp"

#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The overlay hangs just before the lens, where it covers the view at any aspect and pan.
constexpr float OVERLAY_DEPTH = 2;
constexpr Vec3 OVERLAY_SCALE{8, 1.32F, 1};
/// A thin sheet over the whole overlay, in its own units.
constexpr Vec3 OVERLAY_COLLIDER_SIZE{1, 1, 0.01F};
/// Nearly pure blues: half of any duller shade turns the yellow floors and the lawn grey.
constexpr Color MOONLIGHT = Color::Hex(0x1c04d4);
constexpr Color PARTY_NIGHT = Color::Hex(0x2c00d4);

} // namespace

CameraMove& BuildCamera(Node& parent, float startX) {
    Node& node = stage::Stand(parent, "Camera", {startX, stage::CAMERA_HEIGHT, stage::CAMERA_Z});
    auto& camera = node.Add<Camera>(CameraDefinition{.projection = Projection::Perspective,
                                                     .fieldOfView = stage::CAMERA_FIELD_OF_VIEW,
                                                     .background = Color::Hex(0xd9e6fa)});
    return node.Add<CameraMove>(camera);
}

WorldFade& BuildWorldFade(Node& parent, const CameraMove& camera) {
    auto& overlay = AddSprite(camera.GetNode(), "FadeOverlay", {.sprite = Sprite::White()}, {0, 0, OVERLAY_DEPTH});
    auto& box = overlay.GetNode().Add<BoxCollider>(OVERLAY_COLLIDER_SIZE);
    return parent.AddChild("WorldFade", {0, 0, stage::BACKDROP_Z})
        .Add<WorldFade>(WorldFade::Definition{
            .fadeRenderer = overlay,
            .boxCollider = box,
            .fillVisual = {ColoringType::Fill, Sprite::White(), MOONLIGHT, OVERLAY_SCALE, OVERLAY_COLLIDER_SIZE},
            .gradientVisual = {ColoringType::Gradient, "hub/props/fade_gradient", PARTY_NIGHT, OVERLAY_SCALE,
                               OVERLAY_COLLIDER_SIZE}});
}

} // namespace lumbrook::hub
