#pragma once

#include "maker/ads/kidoz/kidoz_sdk.hpp"
#include "standins/ads/networks/ad_network.hpp"

namespace standins {

/// Stands in for the SDK of the second child-directed network.
class KidozSdk final : public quillora::ads::IKidozSdk, public AdNetwork {
public:
    using Format = quillora::ads::KidozFormat;

    // What the app has told it.
    std::string developerId;
    std::string securityToken;

    void Init(const std::string& id, const std::string& token) override;
    void Load(Format format) override;
    bool IsLoaded(Format format) const override { return IsSlotLoaded(static_cast<int>(format)); }
    void Show(Format format) override;
};

} // namespace standins
