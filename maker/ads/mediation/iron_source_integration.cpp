#include "maker/ads/mediation/iron_source_integration.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/config/app_config.hpp"

namespace quillora::ads {
namespace {

/// A network's build symbol is its argument in capitals behind "GEN_".
constexpr std::string_view MEDIATED_NETWORKS[] = {
    "ironsource_mediation_admob",        "ironsource_mediation_vungle",   "ironsource_mediation_inmobi",
    "ironsource_mediation_facebook",     "ironsource_mediation_applovin", "ironsource_mediation_superawesome",
    "ironsource_mediation_video_network"};

} // namespace

IntegrationTest::Result IronSourceTest::CheckIfScriptingSymbolsWereAdded() {
    needed_scripting_symbols.clear();
    for (const IntegrationTestData& entry : integration_data.data) {
        if (entry.enabled && std::ranges::count(MEDIATED_NETWORKS, entry.argument) > 0) {
            needed_scripting_symbols.push_back("GEN_" + engine::ToUpper(entry.argument));
        }
    }
    return DefineSymbols({"GEN_IRONSOURCE_MEDIATION_ADMOB", "GEN_IRONSOURCE_MEDIATION_VUNGLE",
                          "GEN_IRONSOURCE_MEDIATION_VIDEO_NETWORK"});
}

IntegrationTest::Result IronSourceTest::CheckIfConfigsWereLoaded() {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        const AppConfigAdNetworkSettings keys = network.SettingsOrDefault();
        if (network.ad_network_id == AdService::SERVICE_IRONSOURCE && !keys.key1.empty()) {
            network_ids = {keys.key1, keys.key2, keys.key3, keys.key1_no_comp, keys.key2_no_comp, keys.key3_no_comp};
            std::erase(network_ids, "");
            return Result::Succeeded;
        }
    }
    return Result::Failed;
}

} // namespace quillora::ads
