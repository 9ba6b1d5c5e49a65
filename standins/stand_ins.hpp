#pragma once

#include "maker/ads/ads_package.hpp"
#include "maker/club/config/club_settings.hpp"
#include "standins/ads/networks/house_ads_library.hpp"
#include "standins/ads/networks/kidoz_sdk.hpp"
#include "standins/ads/networks/mediation_sdk.hpp"
#include "standins/ads/networks/super_awesome_sdk.hpp"
#include "standins/analytics/analytics_service.hpp"
#include "standins/browser/browser_plugin.hpp"
#include "standins/club/accounts/account_service.hpp"
#include "standins/club/accounts/google_account_chooser.hpp"
#include "standins/phone/tools_plugin.hpp"
#include "standins/sdks/ad_quality_sdk.hpp"
#include "standins/sdks/analytics_sdk.hpp"
#include "standins/sdks/attribution_sdk.hpp"
#include "standins/server/server.hpp"
#include "standins/snapshots/snapshot_routes.hpp"

namespace standins {

/// How the settings file can make the stand-ins misbehave.
struct StandInOptions {
    /// Laid over the app configuration that the server gives.
    engine::Json app_config;
    /// Laid over the club's configuration likewise.
    engine::Json club_config;
    /// And over the analytics service's.
    engine::Json analytics_config;
    /// By the beginning of the path.
    std::map<std::string, Fault> server_faults;
    SnapshotLogin snapshot_login;
    Conduct ad_loads = Conduct::Succeed;
    Conduct ad_shows = Conduct::Succeed;
    Conduct ad_quality_start = Conduct::Succeed;

    ENGINE_RECORD(app_config, club_config, analytics_config, server_faults, snapshot_login, ad_loads, ad_shows,
                  ad_quality_start)
};

/// Everything that a phone, the outside SDKs and the maker's servers would provide. A test may set them up through
/// `Get` before the app starts, and look at what they received afterwards.
class StandIns {
public:
    /// Before the server, whose threads call them.
    AnalyticsService analyticsService;
    AccountService accountService;
    Server server;
    ToolsPlugin toolsPlugin;
    BrowserPlugin browser;
    AnalyticsSdk analyticsSdk;
    AdQualitySdk adQualitySdk;
    MediationSdk mediationSdk;
    SuperAwesomeSdk superAwesomeSdk;
    KidozSdk kidozSdk;
    HouseAdsLibrary houseAdsLibrary{server};
    AttributionSdk attributionSdk;
    GoogleAccountChooser googleAccountChooser{accountService};

    static StandIns& Get();

    void Configure(const StandInOptions& options);
    /// Hands the base package its plugins, and fills in the addresses and secrets that its settings leave empty.
    void ServeBasePackage(quillora::BaseSettings& settings);
    /// Fills in the club's empty addresses, and adds its services.
    void ServeClub(quillora::subscription::ClubSettings& settings);
    quillora::ads::AdSdks AdSdks() { return {houseAdsLibrary, superAwesomeSdk, kidozSdk, attributionSdk}; }
    /// Makes an empty address that of a path on the server, which starts with the first one.
    void ServeIfEmpty(std::string& address, std::string_view path = {});

private:
    StandIns();
    void StartServer();

    engine::Json _clubConfig;
};

} // namespace standins
