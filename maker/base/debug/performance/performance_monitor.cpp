/*
 * Draws a scrolling strip of frame times and a frame rate label on a canvas under the persistent
 * root. A monitor that finds itself alone installs that canvas with a second monitor, which does
 * the work, and then removes itself. Each frame the installed one counts towards the rate, paints
 * one column and moves two pictures a step to the left; the pictures take turns, so the strip
 * never runs out.
 */
#include "maker/base/debug/performance/performance_monitor.hpp"

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/graphics/mask.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/base/system/time_utils.hpp"

#include <array>

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Screen;
using engine::Vec2;

constexpr engine::Seconds FPS_PERIOD = 1 / PerformanceMonitor::fpsUpdateRate;
constexpr int PICTURE_WIDTH = PerformanceMonitor::maxMsCount;
constexpr int PICTURE_HEIGHT = 600;
constexpr float STRIP_SCALE = 0.15F;
/// In shares of the screen: the bottom right corner of the area that switches the strip.
constexpr Vec2 SWITCH_CORNER{0.12F, 0.935F};
/// Premultiplied, as the pictures are drawn.
constexpr std::array<std::uint8_t, 4> BACKGROUND{0, 0, 0, 51};
constexpr std::array<std::uint8_t, 4> GREEN{0, 255, 0, 255};

// The monitors alive now, kept up to date by the constructor and the destructor. As a local static
// the list is built at its first use, whatever the order of start-up.
std::vector<PerformanceMonitor*>& Instances() {
    static std::vector<PerformanceMonitor*> instances;
    return instances;
}

/// One of the strip's two pictures, that the monitor paints a column at a time.
class RawImage final : public ui::Graphic {
public:
    // Starts as plain background, so that columns not painted yet look empty.
    RawImage() {
        SetBlocksTouches(false);
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < PICTURE_WIDTH * PICTURE_HEIGHT; ++pixel) {
            pixels.insert(pixels.end(), BACKGROUND.begin(), BACKGROUND.end());
        }
        texture = engine::Texture::Create(PICTURE_WIDTH, PICTURE_HEIGHT, engine::PixelFormat::Rgba, pixels);
    }

    /// Green from the bottom up to `height` pixels, the background above.
    void Paint(int column, int height) {
        std::vector<std::uint8_t> pixels;
        // The picture's first row is its top.
        for (int row = PICTURE_HEIGHT - 1; row >= 0; --row) {
            const auto& colour = row < height ? GREEN : BACKGROUND;
            pixels.insert(pixels.end(), colour.begin(), colour.end());
        }
        texture->Update(column, 0, 1, PICTURE_HEIGHT, pixels);
    }

    std::shared_ptr<engine::Texture> texture;

private:
    void Emit(engine::DrawList& list) override {
        const engine::Rect rect = GetRect().LocalRect();
        engine::Mesh mesh;
        // The first row of the texture is its top, so v runs from 1 at the bottom to 0 at the top.
        mesh.AddQuad(rect.Min(), rect.Max(), {0, 1}, {1, 0});
        list.Add(texture.get(), mesh);
    }
};

} // namespace

struct PerformanceMonitor::Strip {
    engine::Node& mask;
    std::array<RawImage*, 2> images;
    ui::Text& rateLabel;
    /// Drawing starts in the second picture.
    int image = 1;
    int column = 0;
};

PerformanceMonitor::PerformanceMonitor(bool installed) : _installed(installed) {
    Instances().push_back(this);
}

PerformanceMonitor::~PerformanceMonitor() {
    std::erase(Instances(), this);
}

void PerformanceMonitor::OnFirstRun() {
    if (_installed) {
        BuildImages();
        return;
    }
    // The list includes this monitor, so fewer than two means that it is alone and has to install
    // one. It removes itself in either case.
    if (Instances().size() < 2) {
        auto& canvas = ui::AddCanvas(
            engine::Scenes::PersistentRoot(),
            {.name = "PerformanceMonitorCanvas", .order = overlay_order::DEBUG_TEXT, .reference = Screen::Size()});
        canvas.GetNode().Add<PerformanceMonitor>(true);
    }
    DestroyComponent();
}

void PerformanceMonitor::BuildImages() {
    const Vec2 screen = Screen::Size();
    auto& mask = ui::AddRect(GetNode(), {.name = "Mask",
                                         .anchor = ui::BottomLeft.WithPivot({0.5F, 0.5F}),
                                         .position = screen * 0.025F + Vec2(150, 75),
                                         .size = {PICTURE_WIDTH, PICTURE_HEIGHT}});
    mask.GetNode().Add<ui::Mask>();
    // Squeezes the 600 rows into 90 units of height, while a column stays one unit wide.
    mask.GetNode().SetLocalScale({1, STRIP_SCALE, 1});
    std::array<RawImage*, 2> images{};
    // The first picture fills the mask, and the second waits just right of it, at 300.
    for (int index = 0; index < 2; ++index) {
        images[index] = &ui::AddRect(mask, {.name = "RawImage",
                                            .anchor = ui::Anchor{{0, 0.5F}}.WithPivot({0, 0.5F}),
                                            .position = {static_cast<float>(index * PICTURE_WIDTH), 0},
                                            .size = {PICTURE_WIDTH, PICTURE_HEIGHT}})
                             .GetNode()
                             .Add<RawImage>();
    }
    auto& label = ui::AddText(GetNode(), {.name = "FrameRate",
                                          .anchor = ui::TopLeft,
                                          .size = {screen.x, screen.y / 50},
                                          .fontSize = screen.y / 15,
                                          .color = {0, 0, 0.5F, 1},
                                          .align = ui::TopLeft,
                                          .wraps = false});
    _strip = std::make_unique<Strip>(Strip{mask.GetNode(), images, label});
}

void PerformanceMonitor::OnUpdate() {
    // Only the installed monitor builds a strip, so any other has nothing to paint or count for.
    if (!_strip) {
        return;
    }
    const engine::Seconds frame = TimeUtils::capped_unscaled_delta_time();
    Count(frame);
    PaintColumn(frame);
    const Vec2 touch = engine::Input::PrimaryPosition() / Screen::Size();
    // Only the mask is switched. Counting and painting go on, so the strip is up to date when it
    // comes back, and the rate stays in view.
    if (engine::Input::PrimaryWentDown() && touch.x <= SWITCH_CORNER.x && touch.y >= SWITCH_CORNER.y) {
        _strip->mask.SetActive(!_strip->mask.IsActiveSelf());
    }
}

// Shows the average over slightly more than a period: 60 frames in 1.02 s read as 58.8 fps. The
// 0.02 s beyond the period goes into the next count.
void PerformanceMonitor::Count(engine::Seconds frame) {
    ++_framesCounted;
    _timeCounted += frame;
    if (_timeCounted > FPS_PERIOD) {
        const auto frames = static_cast<float>(std::exchange(_framesCounted, 0));
        _strip->rateLabel.SetText(fmt::format("{:.1f} fps", frames / _timeCounted));
        _timeCounted -= FPS_PERIOD;
    }
}

void PerformanceMonitor::PaintColumn(engine::Seconds frame) {
    Strip& strip = *_strip;
    // A frame of 0.05 s is half of maxDeltaTime and paints 300 of the 600 pixels. The cap keeps
    // longer frames at the full height.
    const float share = std::min(frame / maxDeltaTime, 1.0F);
    strip.images[strip.image]->Paint(strip.column, static_cast<int>(share * PICTURE_HEIGHT));
    // A full picture hands over to the other one, which the loop below puts back at the right in
    // this same frame. Its old columns are painted over one by one, each just before it comes into
    // view.
    if (++strip.column == PICTURE_WIDTH) {
        strip.column = 0;
        strip.image = 1 - strip.image;
    }
    // The column just painted lies at 300, right outside the mask, and this step brings it in as
    // the last visible one. Both pictures move together, so they stay 300 apart.
    for (RawImage* image : strip.images) {
        ui::RectTransform& rect = image->GetRect();
        Vec2 position = rect.AnchoredPosition() - Vec2(1, 0);
        if (position.x <= -PICTURE_WIDTH) {
            position.x = PICTURE_WIDTH;
        }
        rect.SetAnchoredPosition(position);
    }
}

} // namespace quillora::debug
