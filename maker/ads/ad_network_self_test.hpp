#pragma once

#include "maker/base/debug/integration_test.hpp"

namespace quillora::ads {

/// The self-test of an ad network: the configuration has a first key for it, and it runs and serves a unit.
class AdNetworkTest : public IntegrationTest {
public:
    AdNetworkTest(std::string display_name, int service_id)
        : IntegrationTest(std::move(display_name)), _serviceId(service_id) {}

protected:
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
    /// Whether the service was added to the mediation; if not, logs the name of its class.
    Result CheckIfServiceWasAdded(std::string_view class_name) const;

private:
    int _serviceId;
};

} // namespace quillora::ads
