/*
 * Builds the loading screen and the title screen, both on the camera and canvas that BuildScreen
 * makes. The title screen is put together from back to front: the background, then a stage with
 * the drifting things, the dancers and the logo. On the way, pointers to the moving parts are
 * gathered in one Definition, which is moved into the animator at the end. The scene manager comes
 * last because it needs the background and the finished animator.
 */
#include "game/foundation/intro/intro_layout.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/animation/smooth_movement_component.hpp"
#include "game/foundation/intro/intro_scene_animator.hpp"
#include "game/foundation/intro/intro_scene_manager.hpp"
#include "game/foundation/intro/loader.hpp"
#include "game/foundation/ui/ui_kit.hpp"

#include <array>

namespace lumbrook {
namespace {

using namespace engine;

// SKY is also the camera's background colour on both screens.
constexpr Color SKY = Color::Hex(0xa9dcff);
constexpr Color BLUSH = Color::Hex(0xffdcec);

/// The club's bar takes the right edge, so the picture's middle lies to the left of the screen's.
constexpr float TITLE_CENTER_X = -110;

// One dancer. The feet are relative to the stage, which itself stands at TITLE_CENTER_X: the one
// at x 0 is at -110 on the canvas, under the logo, and the one at 485 is at 375.
struct TitleCharacter {
    const char* skin;
    const char* dance;
    Vec2 feet;
    float scale;
};

/// Back to front.
constexpr std::array<TitleCharacter, 5> CHARACTERS{{
    {"Yard/Blossom", "Dance3", {-525, -455}, 1.55f},
    {"Beach/Wavie", "Dance5", {485, -455}, 1.55f},
    {"Home/Clover", "Dance2", {-300, -590}, 1.85f},
    {"Home/Spark", "Dance4", {305, -590}, 1.85f},
    {"Home/PinkyHeart", "Dance1", {0, -690}, 2.2f},
}};

// One floating picture. The side is its size, and the last three fields go unchanged to its
// SmoothMovementComponent.
struct Drifter {
    const char* sprite;
    Vec2 position;
    float side;
    ui::Axis axis;
    float speed;
    float amplitude;
};

// The puffs move sideways with low speeds, 0.17 to 0.26, and wide swings of 50 to 80; the balloons
// move up and down with speeds of 0.8 to 1.2 and swings of 26 to 36. Speeds may be negative.
constexpr std::array<Drifter, 8> DRIFTERS{{
    {"title/puff", {-1050, 560}, 400, ui::Horizontal, 0.21f, 70},
    {"title/puff", {1010, 620}, 330, ui::Horizontal, -0.17f, 80},
    {"title/puff", {-1520, 300}, 280, ui::Horizontal, -0.26f, 50},
    {"title/puff", {1480, 330}, 360, ui::Horizontal, 0.19f, 60},
    {"title/balloon_rose", {-900, 260}, 300, ui::Vertical, 1.1f, 30},
    {"title/balloon_gold", {-1180, 300}, 230, ui::Vertical, -0.9f, 36},
    {"title/balloon_sky", {860, 260}, 280, ui::Vertical, 0.8f, 34},
    {"title/balloon_rose", {1330, 400}, 210, ui::Vertical, -1.2f, 26},
}};

// The loader uses just the canvas of the result; the title screen also passes its fitting on to
// the scene manager.
kit::InterfaceCanvas BuildScreen(Node& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>(CameraDefinition{.background = SKY});
    return kit::AddInterfaceCanvas(root, camera);
}

// The dancers share one rig, so each skin and dance in the table must exist in it. The skin set
// here is the base over which the animator later lays the party clothes.
SkeletonRenderer& AddDancer(Node& stage, const TitleCharacter& character) {
    return kit::AddFigure(stage, {.name = "Pomble",
                                  .rig = "cast/adult",
                                  .skin = character.skin,
                                  .animation = character.dance,
                                  .position = character.feet,
                                  .scale = character.scale});
}

} // namespace

void BuildLoader(Node& root) {
    ui::Canvas& canvas = BuildScreen(root).canvas;
    ui::AddImage(canvas, {.name = "Background", .anchor = ui::Fill}).SetVerticalGradient(SKY, BLUSH);
    ui::AddImage(canvas, {.name = "Dots", .sprite = "loading/dots", .anchor = ui::Fill, .mode = SpriteMode::Tiled});
    // No animation is named, as Loader itself plays "Start" and then "Idle" on this logo.
    SkeletonRenderer& logo =
        kit::AddFigure(canvas, {.name = "Logo", .rig = "logo", .position = {0, 70}, .scale = 1.15f});

    // Loader keeps the track's node inactive until the logo's entrance is over. The fill is a
    // child of the track, so it appears along with it.
    ui::Image& track = ui::AddImage(
        canvas, {.name = "ProgressBar", .sprite = "ui/progress_track", .position = {0, -330}, .size = {930, 84}});
    ui::Image& fill = ui::AddImage(track, {.name = "Fill", .sprite = "ui/progress_fill", .position = {0, 2}});
    root.AddChild("Loader").Add<Loader>(logo, track.GetNode(), fill);
}

void BuildIntroScene(Node& root) {
    const kit::InterfaceCanvas screen = BuildScreen(root);
    // The picture overhangs: it is off centre, and screens narrower than 4:3 show more at the top and bottom.
    Node& background = ui::AddRect(screen.canvas, {.name = "Background"}).GetNode();
    // The offset belongs to the picture and not to its parent: IntroSceneManager::UpdateAssets
    // sets the parent's x to 0 and would wipe it out there.
    ui::AddImage(background, {.name = "Meadow", .sprite = "title/meadow", .position = {TITLE_CENTER_X, 0}});
    Node& stage = ui::AddRect(screen.canvas, {.name = "Stage", .position = {TITLE_CENTER_X, 0}}).GetNode();

    // With these values the logo's scale runs between 0.98 and 1.02, and one breath takes 2π /
    // 1.6, about 3.9 seconds.
    IntroSceneAnimator::Definition life{.logoScaleSpeed = 1.6f, .logoScaleAmplitude = 0.02f};
    // The names bind by position and must follow the order of Drifter's fields. Swapping speed and
    // amplitude would still compile, as both are floats.
    for (const auto& [sprite, position, side, axis, speed, amplitude] : DRIFTERS) {
        Node& picture = kit::AddPicture(stage, sprite, position, side).GetNode();
        life.smoothMovementComponents.push_back(&picture.Add<SmoothMovementComponent>(axis, speed, amplitude));
    }
    for (const TitleCharacter& character : CHARACTERS) {
        life.skeletonGraphics.push_back(&AddDancer(stage, character));
    }
    life.logoTransform =
        &kit::AddFigure(stage, {.name = "Logo", .rig = "logo", .animation = "Idle", .position = {0, 330}}).GetNode();
    AddParticles(*life.logoTransform, "Sparkles", "shared/title_sparkles");

    // The background is passed apart from the stage, so that growing and sinking it on wide
    // screens leaves the dancers and the logo where they are.
    root.Add<IntroSceneManager>(screen.fitting, background, stage.Add<IntroSceneAnimator>(std::move(life)));
}

} // namespace lumbrook
