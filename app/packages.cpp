#include "app/packages.hpp"

#include "app/settings.hpp"
#include "engine/scene/scenes.hpp"
#include "game/foundation/intro/deep_linking_controller.hpp"
#include "maker/ads/ad_quality/is_ads_quality_sdk_wrapper.hpp"
#include "maker/ads/ads_package.hpp"
#include "maker/ads/mediation/iron_source_wrapper.hpp"
#include "maker/base/debug/console/console_layout.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/deep_links/deep_linking_manager.hpp"
#include "maker/base/frame_rate/scene_fps_tracker.hpp"
#include "maker/base/startup/base_package.hpp"
#include "maker/base/startup/main_thread_executor.hpp"
#include "maker/club/package/subscription_package.hpp"

namespace app {
namespace {

using quillora::subscription::SubscriptionPackage;
using standins::StandIns;

constexpr std::string_view MEASURED_SCENES[] = {"Home", "Yard", "Beach", "ClawMinigame"};

// Carries the link from InstallPackages to BuildDeepLinks, whose scene builder receives only a
// node.
std::string launchUrl;

/// The game's controller shares the manager's node: the launch link is handled as that node is created.
void BuildDeepLinks(engine::Node& root) {
    engine::Node& node = root.AddChild("DeepLinkingManager");
    // The controller is added while the definition is being put together, so it is on the node
    // before the manager is.
    node.Add<quillora::DeepLinkingManager>(quillora::DeepLinkingManager::Definition{
        .deep_link_config = engine::LoadContent<quillora::DeepLinkConfigObject>("config/deep_links.json"),
        .controllers = {node.Add<lumbrook::DeepLinkingController>()},
        .launch_url = launchUrl});
}

void AddFpsTracker(const std::string& scene) {
    // A scene outside the list gets no tracker.
    if (std::ranges::count(MEASURED_SCENES, scene) > 0) {
        engine::Scenes::Root().AddChild("SceneFPSTracker").Add<quillora::SceneFPSTracker>();
    }
}

} // namespace

void InstallPackages(Settings settings, std::string launchLink) {
    quillora::DebugConsole::RegisterLogs();
    launchUrl = std::move(launchLink);
    StandIns& standIns = StandIns::Get();
    if (settings.stand_ins) {
        standIns.Configure(*settings.stand_ins);
    }
    standIns.ServeBasePackage(settings.base);
    quillora::InstallBasePackage(settings.base);
    standIns.ServeIfEmpty(settings.analytics.service_url);
    quillora::pulse::InstallAnalyticsPackage(settings.analytics);
    quillora::ads::ISAdsQualitySdkWrapper::Init(standIns.adQualitySdk);
    quillora::ads::IronSourceWrapper::RegisterAdService(standIns.mediationSdk);
    quillora::ads::InstallAdsPackage(standIns.AdSdks());
    standIns.ServeClub(settings.club);
    SubscriptionPackage::InstallAtProcessStart(settings.club);
    engine::Scenes::Loaded().Subscribe(engine::Owner::Process(), AddFpsTracker);
}

void BuildPackageObjects(engine::Node& root) {
    quillora::BuildBaseObjects(root);
    quillora::debug::BuildDebugConsole(root);
    quillora::pulse::BuildAnalyticsObjects(root);
    quillora::ads::BuildAdsObjects(root, StandIns::Get().AdSdks());
    BuildDeepLinks(root);
    SubscriptionPackage::AddPersistentObjects(root);
}

void StartPackages() {
    quillora::MainThreadExecutor::Init();
    quillora::ads::StartAdsPackage();
    SubscriptionPackage::StartAfterFirstScene();
}

void StopPackages() {
    StandIns::Get().server.Stop();
}

} // namespace app
