#include "engine/render/graphics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

struct State {
    gl::Device device;
    DrawList list;
    GraphicsStats stats;
};

/// Exists from the first `Draw` to `Shutdown`.
std::optional<State>& CurrentState() {
    // Never freed: at exit the context is already gone.
    static auto* state = new std::optional<State>;
    return *state;
}

void DrawView(State& state, const std::vector<Renderer*>& order, const DrawList::ViewAxes& axes,
              const Mat4& worldToClip) {
    DrawList& list = state.list;
    list.Reset(axes);
    for (Renderer* renderer : order) {
        renderer->Draw(list);
    }
    if (list.Batches().empty()) {
        return;
    }
    state.device.Upload(list);
    state.device.Draw(list.Batches(), worldToClip);
    state.stats.drawCalls += static_cast<int>(list.Batches().size());
    state.stats.triangles += static_cast<int>(list.Indices().size() / 3);
    state.stats.vertices += static_cast<int>(list.Vertices().size());
}

void DrawCamera(State& state, const Camera& camera) {
    const Quat rotation = camera.GetNode().Rotation();
    const DrawList::ViewAxes axes{rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0), rotation * Vec3(0, 0, 1)};
    DrawView(state, DrawOrderOf(camera), axes, camera.WorldToClip());
}

Mat4 PixelsToClip() {
    const Vec2 scale = 2.0f / Screen::Size();
    return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

} // namespace

void Graphics::Cull() {
    // By index: a listener may make new renderers, while destroyed ones last until the frame's end.
    for (std::size_t i = 0; i < Sortable::All().size(); ++i) {
        auto* renderer = dynamic_cast<Renderer*>(Sortable::All()[i]);
        if (renderer && (renderer->BecameVisible.HasSubscribers() || renderer->BecameInvisible.HasSubscribers())) {
            renderer->UpdateVisibility();
        }
    }
}

void Graphics::Draw(int pixelWidth, int pixelHeight) {
    State& state = CurrentState() ? *CurrentState() : CurrentState().emplace();
    state.stats = {};
    for (const Camera* camera : Camera::Active()) {
        if (camera->Target()) {
            state.device.BeginTexture(*camera->Target(), camera->Background());
            DrawCamera(state, *camera);
        }
    }
    const Camera* main = Camera::Main();
    state.device.BeginScreen(pixelWidth, pixelHeight, main ? main->Background() : Color{0, 0, 0, 1});
    if (main) {
        DrawCamera(state, *main);
    }
    DrawView(state, OverlayDrawOrder(), {}, PixelsToClip());
}

Image Graphics::ReadPixels() {
    return CurrentState() ? CurrentState()->device.ReadScreen() : Image{};
}

bool Graphics::SaveScreenshot(const std::string& path) {
    const bool isSaved = ReadPixels().SavePng(path);
    if (!isSaved) {
        Log::Error("Cannot write the screenshot {}", path);
    }
    return isSaved;
}

GraphicsStats Graphics::Stats() {
    return CurrentState() ? CurrentState()->stats : GraphicsStats{};
}

void Graphics::Shutdown() {
    CurrentState().reset();
}

} // namespace engine
