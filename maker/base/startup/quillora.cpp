/*
 * Starts the base package's static services and then drives them from one component's engine
 * callbacks. Creation claims `instance`, hides the overlay and starts the services, each frame
 * steps them, and pausing and quitting are passed on to those that need it. The services hold
 * their own static state, so they have to be started and stepped through one component only.
 */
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
void Quillora::Init() {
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

void Quillora::OnCreate() {
    if (BecomeSoleInstance(instance, *this)) {
        adOverlay = GetNode().Find(AD_OVERLAY_NAME);
        SetOverlay(false);
        Init();
    }
}

void Quillora::OnUpdate() {
    // A surplus copy must not step the services a second time in the same frame.
    if (instance.Get() != this) {
        return;
    }
    SavedData::Update();
    AppConfig::Update();
    AdServices::Update();
    AdsPerMinuteTracker::Update();
    FPSTrackerController::Update();
    // Read after `AdServices::Update`, so that the overlay follows a state change within the same
    // frame.
    SetOverlay(AdServices::State() == AdServices::STATE_SHOWING_AD);
}

void Quillora::OnPause(bool paused) {
    AdsPerMinuteTracker::OnApplicationQuit();
    AdServices::OnApllicationPause(paused);
}

void Quillora::OnQuit() {
    AdsPerMinuteTracker::OnApplicationQuit();
    // Saving comes last, so that anything the tracker writes to the saved data on quitting is
    // still stored.
    SavedData::Save();
}

void Quillora::SetOverlay(bool show) {
    if (adOverlay && adOverlay->IsActiveSelf() != show) {
        adOverlay->SetActive(show);
    }
}

} // namespace quillora
