/*
 * Checks the setup of one ad network, picked out by _serviceId: that it has ids in the app config,
 * that its service is enabled, and that the service was added at all. Each check stands alone and
 * reports success or failure.
 */
#include "maker/ads/ad_network_self_test.hpp"

#include "engine/core/log.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"

#include <algorithm>

namespace quillora::ads {

IntegrationTest::Result AdNetworkTest::CheckIfConfigsWereLoaded() {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        // Once ids are held, further matching networks and later calls leave them alone.
        if (network.ad_network_id == _serviceId && network_ids.empty()) {
            const AppConfigAdNetworkSettings keys = network.SettingsOrDefault();
            network_ids = {keys.key1, keys.key1_no_comp};
            std::erase(network_ids, "");
        }
    }
    return SucceededIf(!network_ids.empty());
}

IntegrationTest::Result AdNetworkTest::CheckIfPackagesInitialised() {
    // One ad whose service both matches and is enabled is enough; with no ads the check fails.
    return SucceededIf(std::ranges::any_of(AdServices::unique_ads, [this](const AdData* ad) {
        return ad->ad_service->service_id == _serviceId && ad->ad_service->state == AdService::STATE_ENABLED;
    }));
}

IntegrationTest::Result AdNetworkTest::CheckIfServiceWasAdded(std::string_view class_name) const {
    const auto isThisService = [this](const AdService* service) { return service->service_id == _serviceId; };
    // A service still waiting to be initialised counts as added too.
    if (std::ranges::any_of(AdServices::unintialized_ad_services, isThisService) ||
        std::ranges::any_of(AdServices::ad_services, isThisService)) {
        return Result::Succeeded;
    }
    engine::Log::Info("{}", class_name);
    return Result::Failed;
}

} // namespace quillora::ads
