#include "engine/render/graphics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"

#include <algorithm>
#include <ctime>
#include <utility>

namespace engine {
namespace {

/// What one camera, or the overlay, has to draw.
struct View {
    DrawList list;
    Mat4 worldToClip{1};
    /// None for the screen.
    const Texture* target = nullptr;
    /// None to draw over what is there.
    std::optional<Color> background;
};

struct State {
    State() {
        Scenes::Loaded().Subscribe(lifetime, [](const std::string&) { Atlas::Clear(); });
    }

    Lifetime lifetime;
    /// Exists from the first `Draw` on.
    std::optional<gl::Device> device;
    /// The first `viewCount` are this frame's; the others only keep their memory.
    std::vector<View> views;
    std::size_t viewCount = 0;
    GraphicsStats stats;
};

State& CurrentState() {
    // Never freed: at exit the context is already gone.
    static auto* state = new State;
    return *state;
}

/// The main thread's processor time in the graphics driver, added to the frame's while it lives.
class DriverTime {
public:
    explicit DriverTime(GraphicsStats& stats) : _stats(stats), _start(Now()) {}
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;
    ~DriverTime() { _stats.driverMilliseconds += Now() - _start; }

private:
    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
    }

    GraphicsStats& _stats;
    double _start;
};

/// How far a view was handed to the driver.
struct Sent {
    bool isBegun = false;
    std::size_t batches = 0;
    std::size_t vertices = 0;
    std::size_t indices = 0;
};

/// Hands the driver what the view gained since `sent`, the last batch as far as it goes.
void Send(State& state, const View& view, Vec2i screen, Sent& sent) {
    const DriverTime time(state.stats);
    gl::Device& device = *state.device;
    if (!std::exchange(sent.isBegun, true)) {
        if (view.target) {
            device.BeginTexture(*view.target, *view.background);
        } else if (view.background) {
            device.BeginScreen(screen.x, screen.y, *view.background);
        }
    }
    device.Upload(view.list, sent.vertices, sent.indices);
    static std::vector<DrawList::Batch> batches;
    batches.clear();
    for (const DrawList::Batch& batch : view.list.Batches().subspan(sent.batches == 0 ? 0 : sent.batches - 1)) {
        const std::uint32_t end = batch.firstIndex + batch.indexCount;
        if (end > sent.indices) {
            DrawList::Batch& rest = batches.emplace_back(batch);
            rest.firstIndex = std::max(batch.firstIndex, static_cast<std::uint32_t>(sent.indices));
            rest.indexCount = end - rest.firstIndex;
        }
    }
    device.Draw(batches, view.worldToClip);
    sent = {true, view.list.Batches().size(), view.list.Vertices().size(), view.list.Indices().size()};
}

/// Makes the view's triangles and draws them. What is made goes to the driver once the first batch is closed and then
/// every `INDICES_PER_HANDING` or so, so that the card draws it while the rest is made.
void AddView(const std::vector<Renderer*>& order, const DrawList::ViewAxes& axes, const DrawList::Sight& sight,
             const Texture* target, std::optional<Color> background, Vec2i screen) {
    State& state = CurrentState();
    if (state.viewCount == state.views.size()) {
        state.views.emplace_back();
    }
    View& view = state.views[state.viewCount++];
    view.worldToClip = sight.worldToClip;
    view.target = target;
    view.background = background;
    view.list.Reset(axes, sight);
    Sent sent;
    for (Renderer* renderer : order) {
        renderer->Draw(view.list);
        const bool closesFirst = sent.batches == 0 && view.list.Batches().size() > 1;
        if (closesFirst || view.list.Indices().size() - sent.indices >= gl::Device::INDICES_PER_HANDING) {
            Send(state, view, screen, sent);
        }
    }
    Send(state, view, screen, sent);
    state.stats.drawCalls += static_cast<int>(view.list.Batches().size());
    state.stats.triangles += static_cast<int>(view.list.Indices().size() / 3);
    state.stats.vertices += static_cast<int>(view.list.Vertices().size());
}

void AddView(const Camera& camera, Vec2i screen) {
    const Quat rotation = camera.GetNode().Rotation();
    const DrawList::ViewAxes axes{rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0), rotation * Vec3(0, 0, 1)};
    const Texture* target = camera.Target().get();
    const Vec2 pixels = target ? Vec2(target->Width(), target->Height()) : Vec2(screen);
    AddView(DrawOrderOf(camera), axes, {camera.WorldToClip(), pixels}, target, camera.Background(), screen);
}

Mat4 PixelsToClip() {
    const Vec2 scale = 2.0f / Screen::Size();
    return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

} // namespace

void Graphics::Cull() {
    // By index: a listener may make new renderers, while destroyed ones last until the frame's end.
    for (std::size_t i = 0; i < Sortable::All().size(); ++i) {
        Renderer* renderer = AsRenderer(*Sortable::All()[i]);
        if (renderer && (renderer->BecameVisible.HasSubscribers() || renderer->BecameInvisible.HasSubscribers())) {
            renderer->UpdateVisibility();
        }
    }
}

void Graphics::Draw(int pixelWidth, int pixelHeight) {
    State& state = CurrentState();
    if (!state.device) {
        state.device.emplace();
    }
    state.stats = {};
    state.viewCount = 0;
    const Vec2i screen(pixelWidth, pixelHeight);
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->Target()) {
            AddView(*camera, screen);
        }
    }
    const Camera* main = Camera::Main();
    if (main) {
        AddView(*main, screen);
    }
    AddView(OverlayDrawOrder(), {}, {PixelsToClip(), Vec2(screen)}, nullptr,
            main ? std::nullopt : std::optional(Color{0, 0, 0, 1}), screen);
}

void Graphics::Finish() {
    if (CurrentState().device) {
        CurrentState().device->Finish();
    }
}

Image Graphics::ReadPixels() {
    return CurrentState().device ? CurrentState().device->ReadScreen() : Image{};
}

bool Graphics::SaveScreenshot(const std::string& path) {
    const bool isSaved = ReadPixels().SavePng(path);
    if (!isSaved) {
        Log::Error("Cannot write the screenshot {}", path);
    }
    return isSaved;
}

GraphicsStats Graphics::Stats() {
    return CurrentState().stats;
}

void Graphics::Shutdown() {
    State& state = CurrentState();
    state.device.reset();
    state.viewCount = 0;
    state.stats = {};
}

} // namespace engine
