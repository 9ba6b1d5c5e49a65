#include "maker/base/ads/test_ads/test_ads_controller.hpp"

#include "engine/core/screen.hpp"
#include "maker/base/ads/test_ads/test_ads_layout.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/startup/sole_instance.hpp"

#include <array>

namespace quillora {
namespace {

/// The screen's long side that the panel's size is meant for.
constexpr float REFERENCE_LONG_SIDE = 1280;
constexpr std::array<std::uint8_t, 4> RED{255, 0, 0, 255};

engine::Ref<TestAdsController> instance;

} // namespace

TestAdsController* TestAdsController::Instance() {
    return instance.Get();
}

void TestAdsController::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    _position = engine::Screen::Size() - _panelAdSize - _offset;
    _texture = engine::Texture::Create(1, 1, engine::PixelFormat::Rgba, RED);
}

void TestAdsController::OnUpdate() {
    if (_showPanel && DebugConsole::console_open) {
        const engine::Vec2 screen = engine::Screen::Size();
        _multiplier = std::max(screen.x, screen.y) / REFERENCE_LONG_SIDE;
        _position = screen - (_panelAdSize + _offset) * _multiplier;
    }
}

void TestAdsController::ShowAd(std::string_view ad_type, std::string_view ad_location) {
    RemoveOverlay();
    const TestAdsReferences overlay = BuildTestAdOverlay(GetNode());
    overlay.textAdLocationName.SetText(ad_location);
    overlay.textAdTypeName.SetText(ad_type);
    auto& events = overlay.root.Add<TestAdsEvents>();
    overlay.closeCompleted.Clicked.Subscribe(&events, &TestAdsEvents::CloseCompleted);
    overlay.closeNotCompleted.Clicked.Subscribe(&events, &TestAdsEvents::CloseNotCompleted);
    _overlay = overlay.root;
}

void TestAdsController::CloseAd(bool completed) {
    RemoveOverlay();
    if (_closeCallback) {
        _closeCallback(completed);
    }
}

void TestAdsController::RemoveOverlay() {
    if (_overlay) {
        _overlay->Destroy();
    }
}

void TestAdsEvents::Close(bool completed) {
    if (TestAdsController* controller = TestAdsController::Instance()) {
        controller->CloseAd(completed);
    }
}

} // namespace quillora
