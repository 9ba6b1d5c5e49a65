#pragma once

#include "maker/ads/super_awesome/super_awesome_sdk.hpp"
#include "standins/ads/networks/ad_network.hpp"

#include <map>

namespace standins {

/// Stands in for the SDK of the first child-directed network. It has an ad for every placement.
class SuperAwesomeSdk final : public quillora::ads::ISuperAwesomeSdk, public AdNetwork {
public:
    using Format = quillora::ads::SuperAwesomeFormat;
    using Setup = quillora::ads::SuperAwesomeSetup;

    /// What the app has told it.
    std::map<Format, Setup> setups;

    void Init(bool /*loggingEnabled*/) override {}
    void SetUp(Format format, Setup setup) override { setups[format] = std::move(setup); }
    void Load(Format format, int placementId) override;
    bool HasAdAvailable(Format format, int placementId) const override;
    void Play(Format format, int placementId) override;
};

} // namespace standins
