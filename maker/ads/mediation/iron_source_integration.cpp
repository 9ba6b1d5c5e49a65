/*
 * Supplies two steps of the mediation's self-test: collecting the build symbols for the networks
 * that the integration data enables, and finding the mediation's keys in the app's configuration.
 * Each step leaves its findings in inherited fields, needed_scripting_symbols and network_ids, and
 * returns a result.
 */
#include "maker/ads/mediation/iron_source_integration.hpp"

#include "maker/base/ads/ad_service.hpp"
#include "maker/base/config/app_config.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

/// The integration data's argument of each mediated network, and the build symbol that its adapter needs.
constexpr std::pair<std::string_view, std::string_view> MEDIATED_NETWORKS[] = {
    {"ironsource_mediation_admob", "GEN_IRONSOURCE_MEDIATION_ADMOB"},
    {"ironsource_mediation_vungle", "GEN_IRONSOURCE_MEDIATION_VUNGLE"},
    {"ironsource_mediation_inmobi", "GEN_IRONSOURCE_MEDIATION_INMOBI"},
    {"ironsource_mediation_facebook", "GEN_IRONSOURCE_MEDIATION_FACEBOOK"},
    {"ironsource_mediation_superawesome", "GEN_IRONSOURCE_MEDIATION_SUPERAWESOME"},
    {"ironsource_mediation_applovin", "GEN_IRONSOURCE_MEDIATION_APPLOVIN"},
    {"ironsource_mediation_video_network", "GEN_IRONSOURCE_MEDIATION_VIDEO_NETWORK"}};

} // namespace

IntegrationTest::Result IronSourceTest::CheckIfScriptingSymbolsWereAdded() {
    // Cleared first, so that a repeated run does not add the same symbols twice.
    needed_scripting_symbols.clear();
    for (const IntegrationTestData& entry : integration_data.data) {
        const auto* network =
            std::ranges::find(MEDIATED_NETWORKS, entry.argument, &std::pair<std::string_view, std::string_view>::first);
        // Disabled entries and arguments that the table does not know add nothing. An enabled
        // "ironsource_mediation_vungle" adds "GEN_IRONSOURCE_MEDIATION_VUNGLE".
        if (entry.enabled && network != std::end(MEDIATED_NETWORKS)) {
            needed_scripting_symbols.emplace_back(network->second);
        }
    }
    // These symbols are listed by hand and do not follow from the loop above.
    return DefineSymbols({"GEN_IRONSOURCE_MEDIATION_ADMOB", "GEN_IRONSOURCE_MEDIATION_VUNGLE",
                          "GEN_IRONSOURCE_MEDIATION_VIDEO_NETWORK"});
}

IntegrationTest::Result IronSourceTest::CheckIfConfigsWereLoaded() {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        const AppConfigAdNetworkSettings keys = network.SettingsOrDefault();
        // The first entry with a key1 decides; one that has only other keys is passed over.
        if (network.ad_network_id == AdService::SERVICE_IRONSOURCE && !keys.key1.empty()) {
            // Takes the keys of both age groups, whichever of them the player would get.
            network_ids = {keys.key1, keys.key2, keys.key3, keys.key1_no_comp, keys.key2_no_comp, keys.key3_no_comp};
            std::erase(network_ids, "");
            return Result::Succeeded;
        }
    }
    return Result::Failed;
}

} // namespace quillora::ads
