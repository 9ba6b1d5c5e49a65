#pragma once

#include "engine/core/log.hpp"
#include "maker/ads/ad_network_self_test.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/ads/ad_network_ids.hpp"

namespace quillora::ads {

/// Checks that the first scene brought the facade and that the service runs. House ads need no keys.
class QuillAdsTest final : public AdNetworkTest {
public:
    QuillAdsTest() : AdNetworkTest("Quill Ads", AdNetworkIds::SERVICE_QUILLADS) {}

private:
    Result CheckIfConfigsWereLoaded() override { return Result::Succeeded; }
    Result CheckIfPackagesWereAdded() override {
        if (CheckIfServiceWasAdded("Quillora.Ads.QuillAdsWrapper") == Result::Failed) {
            return Result::Failed;
        }
        if (!QuillAds::instance) {
            engine::Log::Info("Quillora.Ads.QuillAds");
            return Result::Failed;
        }
        return Result::Succeeded;
    }
};

} // namespace quillora::ads
