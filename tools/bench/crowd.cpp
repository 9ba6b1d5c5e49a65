/*
 * Measures frames of 100 animated figures against a floor, the time to draw the same kind of
 * triangles from a ready list. RunCrowd builds the scene once and alternates the two measurements;
 * the gap between the medians is what animating and building the list add.
 */
#include "tools/bench/benchmarks.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FIGURE_COLUMNS = 10;
constexpr int FIGURE_ROWS = 10;
/// The two measurements take turns, so that both meet the same load on the machine.
constexpr int ROUNDS = 30;
// With 30 rounds, each median rests on 300 samples.
constexpr int FRAMES_PER_ROUND = 10;

/// One art unit is one pixel.
Camera& BuildCrowd(Node& root) {
    const Vec2 view = Vec2(WIDTH, HEIGHT) / ART_UNITS_PER_WORLD_UNIT;
    AddSprite(root, "Ground", {.sprite = "bench/layer", .order = -2});
    AddSprite(root, "Haze", {.sprite = "bench/layer", .order = -1, .color = {1, 1, 1, 0.5f}});
    for (int row = 0; row < FIGURE_ROWS; ++row) {
        for (int column = 0; column < FIGURE_COLUMNS; ++column) {
            // Spreads the figures evenly and leaves a free edge: column 0 lies at 1/11 - 0.5 =
            // -0.41 of the view's width and column 9 at 0.41, around the camera at zero.
            const Vec2 place = Vec2(column + 1, row + 1) / Vec2(FIGURE_COLUMNS + 1, FIGURE_ROWS + 1) - 0.5f;
            auto& figure = root.AddChild("Figure", {place * view, row}).Add<SkeletonRenderer>("bench/figure");
            // Neighbours in a row or column start a seventh of a second apart, so the crowd does
            // not move in unison.
            figure.Tracks().Play(0, "Swing", true).SetTrackTime(static_cast<float>(row + column) / 7);
        }
    }
    return root.AddChild("Camera", {0, 0, -10}).Add<Camera>(CameraDefinition{.orthographicSize = view.y / 2});
}

} // namespace

void RunCrowd() {
    Window window({.width = WIDTH, .height = HEIGHT, .offscreen = true});
    const Camera& camera = BuildCrowd(Scenes::Root());
    gl::Device device;
    DrawList ready;
    std::vector<double> frames;
    std::vector<double> floors;
    for (int round = 0; round < ROUNDS; ++round) {
        for (int frame = 0; frame < FRAMES_PER_ROUND; ++frame) {
            frames.push_back(MillisecondsOf([&] {
                Application::Step(Application::FRAME_TIME, [&] { window.Draw(); });
                // Inside the timing, as in the floor below, so that both measurements include it.
                device.Finish();
            }));
        }
        // Filled and uploaded outside the timing, from the pose that the round's last frame left
        // behind, so that the floor pays for drawing alone.
        ready.Reset({}, DrawList::Sight{camera.WorldToClip(), {WIDTH, HEIGHT}});
        for (Renderer* renderer : DrawOrderOf(camera)) {
            renderer->Draw(ready);
        }
        device.Upload(ready);
        for (int frame = 0; frame < FRAMES_PER_ROUND; ++frame) {
            floors.push_back(MillisecondsOf([&] {
                device.BeginScreen(WIDTH, HEIGHT, camera.Background());
                device.Draw(ready.Batches(), camera.WorldToClip());
                device.Finish();
            }));
        }
    }
    Report("ms_per_frame", Median(frames));
    Report("floor_ms_per_frame", Median(floors));
    Report("triangles", Graphics::Stats().triangles);
    Report("draw_calls", Graphics::Stats().drawCalls);
    Application::Shutdown();
}

} // namespace bench
