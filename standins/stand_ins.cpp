#include "standins/stand_ins.hpp"

#include "engine/core/log.hpp"
#include "standins/club/club_service.hpp"
#include "standins/server/base_routes.hpp"
#include "standins/state_folder.hpp"

namespace standins {
namespace {

constexpr std::string_view SERVER_FILE = "server.json";

} // namespace

StandIns::StandIns() {
    AddBaseRoutes(server);
    AddSnapshotRoutes(server, {});
    analyticsService.AddRoutes(server);
    accountService.AddRoutes(server);
    AddPageRoute(server, "/terms", "terms.html");
    AddPageRoute(server, "/privacy_policy", "PrivacyPolicy/PrivacyPolicy.html");
}

StandIns& StandIns::Get() {
    static StandIns standIns;
    return standIns;
}

// The club's configuration is only kept here and reaches the server in `ServeClub`, so this has to
// run first for it to count.
void StandIns::Configure(const StandInOptions& options) {
    AddBaseRoutes(server, options.app_config);
    AddSnapshotRoutes(server, options.snapshot_login);
    analyticsService.AddRoutes(server, options.analytics_config);
    _clubConfig = options.club_config;
    for (const auto& [prefix, fault] : options.server_faults) {
        server.SetFault(prefix, fault);
    }
    // The array names its element type because the four pointers have different types, from which
    // none could be deduced.
    for (AdNetwork* network : std::array<AdNetwork*, 4>{&mediationSdk, &superAwesomeSdk, &kidozSdk, &houseAdsLibrary}) {
        network->loads = options.ad_loads;
        network->shows = options.ad_shows;
    }
    adQualitySdk.start = options.ad_quality_start;
}

void StandIns::ServeBasePackage(quillora::BaseSettings& settings) {
    quillora::IToolsPlugin::installed = &toolsPlugin;
    quillora::IBrowserPlugin::installed = &browser;
    quillora::IAnalyticsSdk::installed = &analyticsSdk;
    ToolsPlugin::ProvideSecrets(settings.shared_storage);
    ServeIfEmpty(settings.primary_config_url, base_routes::PRIMARY_CONFIG);
    ServeIfEmpty(settings.secondary_config_url, base_routes::SECONDARY_CONFIG);
    ServeIfEmpty(settings.event_url);
    ServeIfEmpty(settings.snapshot_server_url);
    for (std::string& page : settings.privacy_policy_urls) {
        ServeIfEmpty(page, base_routes::PRIVACY_POLICY);
    }
}

void StandIns::ServeClub(quillora::subscription::ClubSettings& settings) {
    quillora::subscription::IAttributionUser::installed = &attributionSdk;
    quillora::subscription::IGoogleSignInSdk::installed = &googleAccountChooser;
    ServeIfEmpty(settings.service_url);
    ServeIfEmpty(settings.functions_url);
    ServeIfEmpty(settings.site_url);
    ServeIfEmpty(settings.jam_url, "/jam/");
    // This reads `functions_url`, so it must follow the call that fills it in. The options are
    // laid over the result afterwards.
    engine::Json changes = AccountService::ConfigFor(settings.functions_url);
    LayOver(changes, _clubConfig);
    AddClubRoutes(server, changes);
}

void StandIns::ServeIfEmpty(std::string& address, std::string_view path) {
    if (!address.empty()) {
        return;
    }
    // Port 0 means that the server is not listening. After a failed start, the next empty address
    // tries again.
    if (server.Port() == 0) {
        StartServer();
    }
    address = server.Url(path);
}

void StandIns::StartServer() {
    // Cached documents hold the address, so it should stay the same from run to run.
    const int lastPort = LoadState(SERVER_FILE)["port"].AsInt();
    if (!server.Start(lastPort)) {
        engine::Log::Warning("The stand-in server cannot listen on loopback; the game goes on offline.");
    } else if (server.Port() != lastPort) {
        // Written only when the port has changed, so a run that gets its old port back leaves the
        // file alone.
        SaveState(SERVER_FILE, engine::Json::Object({{"port", server.Port()}}));
    }
}

} // namespace standins
