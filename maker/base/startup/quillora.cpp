#include "maker/base/startup/quillora.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/ads/reporting/ads_per_minute_tracker.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/frame_rate/fps_tracker_controller.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora {
namespace {

engine::Ref<Quillora> instance;

void StartServices() {
    engine::Log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(),
                      engine::Device::Platform(), AppConfig::PACKAGE_VERSION);
    // An early `HasKey` may have loaded the store; loading it again would count a second session.
    if (!SavedData::initialized) {
        SavedData::Init();
    }
    AppConfig::Init();
    ABTesting::Init();
    AdServices::Init();
    AdsPerMinuteTracker::Init();
    FPSTrackerController::Init();
    SDKDebug::InitDebugService(ServiceName::StatsTracker);
}

} // namespace

Quillora* Quillora::Instance() {
    return instance.Get();
}

void Quillora::OnCreate() {
    if (BecomeSoleInstance(instance, *this)) {
        _adOverlay = GetNode().Find(AD_OVERLAY_NAME);
        SetOverlay(false);
        StartServices();
    }
}

void Quillora::OnUpdate() {
    SavedData::Update();
    AppConfig::Update();
    AdServices::Update();
    AdsPerMinuteTracker::Update();
    FPSTrackerController::Update();
    SetOverlay(AdServices::State() == AdServices::STATE_SHOWING_AD);
}

void Quillora::OnPause(bool paused) {
    AdsPerMinuteTracker::OnApplicationQuit();
    AdServices::OnApllicationPause(paused);
}

void Quillora::OnQuit() {
    AdsPerMinuteTracker::OnApplicationQuit();
    SavedData::Save();
}

void Quillora::SetOverlay(bool show) {
    if (_adOverlay && _adOverlay->IsActiveSelf() != show) {
        _adOverlay->SetActive(show);
    }
}

} // namespace quillora
