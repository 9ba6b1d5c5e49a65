/*
 * Answers the no-ads question by asking the ad services anew on each call, through one stateless
 * checker that is created on first use and shared.
 */
#include "game/foundation/shared/product_checker.hpp"

#include "maker/base/ads/ad_services.hpp"

namespace lumbrook {
namespace {

class ConfiguredProductChecker final : public IProductChecker {
public:
    bool IsNoAdsEnabled() const override { return !quillora::AdServices::RewardedAdsEnabled(); }
};

} // namespace

const IProductChecker& ProductChecker() {
    static const ConfiguredProductChecker checker;
    return checker;
}

} // namespace lumbrook
