#include "maker/base/debug/performance/performance_monitor.hpp"

#include <deque>

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Screen;
using engine::Vec2;

constexpr engine::Seconds FPS_PERIOD = 1 / PerformanceMonitor::fpsUpdateRate;
constexpr Vec2 STRIP_SIZE{PerformanceMonitor::maxMsCount, 90};
/// In shares of the screen: the bottom right corner of the area that switches the strip.
constexpr Vec2 SWITCH_CORNER{0.12F, 0.935F};

/// It measures also while it is hidden.
class FrameStrip final : public ui::Graphic {
public:
    explicit FrameStrip(ui::Text& rateLabel) : _rateLabel(rateLabel) { SetBlocksTouches(false); }

    void OnUpdate() override {
        const engine::Seconds frame = TimeUtils::capped_unscaled_delta_time();
        _frames.push_back(frame);
        if (_frames.size() > PerformanceMonitor::maxMsCount) {
            _frames.pop_front();
        }
        Count(frame);
        const Vec2 touch = engine::Input::PrimaryPosition() / Screen::Size();
        if (engine::Input::PrimaryWentDown() && touch.x <= SWITCH_CORNER.x && touch.y >= SWITCH_CORNER.y) {
            _isShown = !_isShown;
        }
    }

private:
    void Count(engine::Seconds frame) {
        ++_framesCounted;
        _timeCounted += frame;
        if (_timeCounted > FPS_PERIOD) {
            const auto frames = static_cast<float>(std::exchange(_framesCounted, 0));
            _rateLabel.SetText(fmt::format("{:.1f} fps", frames / _timeCounted));
            _timeCounted -= FPS_PERIOD;
        }
    }

    void Emit(engine::DrawList& list) override {
        if (!_isShown) {
            return;
        }
        const engine::Rect rect = GetRect().LocalRect();
        engine::Mesh mesh;
        mesh.AddQuad(rect.Min(), rect.Max(), {}, {}, engine::colors::BLACK.WithAlpha(0.2F));
        Vec2 foot{rect.Max().x - static_cast<float>(_frames.size()), rect.Min().y};
        for (const engine::Seconds frame : _frames) {
            const float height = std::min(frame / PerformanceMonitor::maxDeltaTime, 1.0F) * rect.Size().y;
            mesh.AddQuad(foot, foot + Vec2(1, height), {}, {}, {0, 1, 0, 1});
            ++foot.x;
        }
        list.Add(nullptr, mesh);
    }

    ui::Text& _rateLabel;
    /// Oldest first.
    std::deque<engine::Seconds> _frames;
    int _framesCounted = 0;
    engine::Seconds _timeCounted = 0;
    bool _isShown = true;
};

FrameStrip& BuildStrip() {
    auto& canvas =
        ui::AddCanvas(engine::Scenes::PersistentRoot(),
                      {.name = "PerformanceMonitorCanvas", .order = overlay_order::DEBUG_TEXT, .reference = {0, 0}});
    auto& label = ui::AddText(canvas, {.name = "FrameRate",
                                       .anchor = ui::TopLeft,
                                       .fontSize = Screen::Size().y / 15,
                                       .color = {0, 0, 0.5F, 1},
                                       .wraps = false});
    const Vec2 corner = Screen::Size() * 0.025F + Vec2(0, 30);
    return ui::AddRect(canvas, {.name = "FrameStrip", .anchor = ui::BottomLeft, .position = corner, .size = STRIP_SIZE})
        .GetNode()
        .Add<FrameStrip>(label);
}

} // namespace

void PerformanceMonitor::OnFirstRun() {
    static constinit engine::Ref<FrameStrip> installed;
    if (!installed) {
        installed = BuildStrip();
    }
}

} // namespace quillora::debug
