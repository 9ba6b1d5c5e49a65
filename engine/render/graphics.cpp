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
    /// Exists from the first `Submit` on.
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

View& AddView(const std::vector<Renderer*>& order, const DrawList::ViewAxes& axes, const DrawList::Sight& sight) {
    State& state = CurrentState();
    if (state.viewCount == state.views.size()) {
        state.views.emplace_back();
    }
    View& view = state.views[state.viewCount++];
    view.worldToClip = sight.worldToClip;
    view.target = nullptr;
    view.background.reset();
    view.list.Reset(axes, sight);
    for (Renderer* renderer : order) {
        renderer->Draw(view.list);
    }
    return view;
}

void AddView(const Camera& camera, Vec2 screenPixels) {
    const Quat rotation = camera.GetNode().Rotation();
    const DrawList::ViewAxes axes{rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0), rotation * Vec3(0, 0, 1)};
    const Texture* target = camera.Target().get();
    const Vec2 pixels = target ? Vec2(target->Width(), target->Height()) : screenPixels;
    View& view = AddView(DrawOrderOf(camera), axes, {camera.WorldToClip(), pixels});
    view.target = camera.Target().get();
    view.background = camera.Background();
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
    Gather(pixelWidth, pixelHeight);
    Submit(pixelWidth, pixelHeight);
}

void Graphics::Gather(int pixelWidth, int pixelHeight) {
    const Vec2 pixels(pixelWidth, pixelHeight);
    CurrentState().viewCount = 0;
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->Target()) {
            AddView(*camera, pixels);
        }
    }
    const Camera* main = Camera::Main();
    if (main) {
        AddView(*main, pixels);
    }
    View& overlay = AddView(OverlayDrawOrder(), {}, {PixelsToClip(), pixels});
    if (!main) {
        overlay.background = Color{0, 0, 0, 1};
    }
}

void Graphics::Submit(int pixelWidth, int pixelHeight) {
    State& state = CurrentState();
    gl::Device& device = state.device ? *state.device : state.device.emplace();
    state.stats = {};
    for (const View& view : std::span(state.views).first(state.viewCount)) {
        if (view.target) {
            device.BeginTexture(*view.target, *view.background);
        } else if (view.background) {
            device.BeginScreen(pixelWidth, pixelHeight, *view.background);
        }
        device.Upload(view.list);
        device.Draw(view.list.Batches(), view.worldToClip);
        state.stats.drawCalls += static_cast<int>(view.list.Batches().size());
        state.stats.triangles += static_cast<int>(view.list.Indices().size() / 3);
        state.stats.vertices += static_cast<int>(view.list.Vertices().size());
    }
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
