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

} // namespace

void TestAdsController::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    position = engine::Screen::Size() - panelAdSize - offset;
    texture = engine::Texture::Create(1, 1, engine::PixelFormat::Rgba, RED);
}

void TestAdsController::OnUpdate() {
    if (showPanel && DebugConsole::console_open) {
        const engine::Vec2 screen = engine::Screen::Size();
        multiplier = std::max(screen.x, screen.y) / REFERENCE_LONG_SIDE;
        position = screen - (panelAdSize + offset) * multiplier;
    }
}

void TestAdsController::ShowAd(std::string_view ad_type, std::string_view ad_location) {
    RemoveOverlay();
    testAdsReferences = BuildTestAdOverlay(GetNode());
    testAdsReferences.textAdLocationName->SetText(ad_location);
    testAdsReferences.textAdTypeName->SetText(ad_type);
    auto& events = testAdsReferences.root->Add<TestAdsEvents>();
    testAdsReferences.closeCompleted->Clicked.Subscribe(&events, &TestAdsEvents::CloseCompleted);
    testAdsReferences.closeNotCompleted->Clicked.Subscribe(&events, &TestAdsEvents::CloseNotCompleted);
}

void TestAdsController::CloseAd(bool completed) {
    RemoveOverlay();
    if (close_callback) {
        close_callback(completed);
    }
}

void TestAdsController::RemoveOverlay() {
    if (testAdsReferences.root) {
        testAdsReferences.root->Destroy();
    }
    testAdsReferences = {};
}

void TestAdsEvents::Close(bool completed) {
    if (TestAdsController* controller = TestAdsController::instance.Get()) {
        controller->CloseAd(completed);
    }
}

} // namespace quillora
