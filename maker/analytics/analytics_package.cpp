/*
 * Wires the analytics client into the program: one function starts the client and registers its
 * hooks, self-test and debug tab, the other puts the client's node into the scene.
 */
#include "maker/analytics/analytics_package.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/templates.hpp"
#include "maker/analytics/debug/quill_pulse_package_versions.hpp"
#include "maker/analytics/debug/quill_pulse_self_test.hpp"
#include "maker/analytics/debug/quill_pulse_tab_layout.hpp"
#include "maker/analytics/hooks/base_package_connector.hpp"
#include "maker/analytics/hooks/fps_tracker_listener.hpp"
#include "maker/analytics/hooks/quill_pulse_ad_tracker.hpp"

namespace quillora::pulse {
void InstallAnalyticsPackage(const AnalyticsSettings& settings) {
    // Set before the first call into the client. The two parts are joined as they are, with no
    // separator added, so `service_url` and `CONFIG_PATH` must fit together.
    QuillPulseWrapper::CONFIG_URL = settings.service_url + std::string(QuillPulseWrapper::CONFIG_PATH);
    QuillPulseWrapper::OnGameOpened();
    BasePackageConnector::Init();
    FPSTrackerListener::Init();
    QuillPulseAdTracker::Init();
    PackageVersions::Register<QuillPulsePackageVersions>();
    IntegrationTest::Register<QuillPulseTest>("Quillora.QuillPulsePackage.QuillPulseTest");
    // Registers only the builder function; the tab isn't built here.
    engine::Templates::Register(QuillPulseWrapper::DEBUG_TAB_GAME_OBJECT_NAME, BuildQuillPulseTab);
}

void BuildAnalyticsObjects(engine::Node& root) {
    root.AddChild("QuillPulseWrapper").Add<QuillPulseWrapper>();
}

} // namespace quillora::pulse
