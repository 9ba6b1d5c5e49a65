#include "maker/base/ads/reporting/stats_tracker.hpp"

#include "engine/core/log.hpp"
#include "engine/net/http.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora {

void StatsTracker::CallUrl(std::string url) {
    if (!AppConfig::settings || !AppConfig::settings->ad_tracker_enabled) {
        return;
    }
    const engine::NamedTexts common = {{"&platform=", AppConfig::platform_name},
                                       {"&bundle_id=", SystemUtils::GetBundleID()},
                                       {"&app_version=", SystemUtils::GetAppVersion()}};
    for (const auto& [key, value] : common) {
        if (url.find(key, 1) == std::string::npos) {
            url += key + value;
        }
    }
    std::erase_if(calls, [](const engine::HttpRequest& call) { return call.IsDone(); });
    const engine::HttpRequest& call = calls.emplace_back(engine::HttpRequestDef{.url = url});
    SDKDebug::Log(ServiceName::StatsTracker, "StatsTracker CallUrl (url: " + url + ")");
    const engine::HttpResult result = call.Response().result;
    if (result == engine::HttpResult::ConnectionError || result == engine::HttpResult::ProtocolError) {
        engine::Log::Info("Error while requesting url: {} with error: {}", url, call.Response().error);
    }
}

} // namespace quillora
