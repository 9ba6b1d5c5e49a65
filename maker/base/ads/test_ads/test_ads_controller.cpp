#include "maker/base/ads/test_ads/test_ads_controller.hpp"

#include "maker/base/ads/test_ads/test_ads_layout.hpp"
#include "maker/base/startup/sole_instance.hpp"

namespace quillora {
namespace {

engine::Ref<TestAdsController> instance;

} // namespace

TestAdsController* TestAdsController::Instance() {
    return instance.Get();
}

void TestAdsController::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

void TestAdsController::ShowAd(std::string_view ad_type, std::string_view ad_location) {
    RemoveOverlay();
    const TestAdsReferences overlay = BuildTestAdOverlay(GetNode());
    overlay.textAdLocationName.SetText(ad_location);
    overlay.textAdTypeName.SetText(ad_type);
    overlay.closeCompleted.Clicked.Subscribe(this, [this] { CloseAd(true); });
    overlay.closeNotCompleted.Clicked.Subscribe(this, [this] { CloseAd(false); });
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

} // namespace quillora
