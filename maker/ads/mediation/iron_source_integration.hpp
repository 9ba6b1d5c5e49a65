#pragma once

#include "maker/ads/ad_network_self_test.hpp"
#include "maker/base/ads/ad_network_ids.hpp"

namespace quillora::ads {

/// Checks that the build holds the mediated networks that it lists, and that the mediation has its keys and runs.
class IronSourceTest final : public AdNetworkTest {
public:
    IronSourceTest() : AdNetworkTest("Iron Source", AdNetworkIds::SERVICE_IRONSOURCE) {}

private:
    Result CheckIfPackagesWereAdded() override { return CheckIfServiceWasAdded("Quillora.IronSourceWrapper"); }
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
};

} // namespace quillora::ads
