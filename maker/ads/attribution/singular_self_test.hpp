#pragma once

#include "maker/base/debug/integration_test.hpp"

namespace quillora::ads {

class IAttributionSdk;

/// Checks that the attribution SDK has its credentials and runs, and that the build's publishing account may use it.
class SingularTest final : public IntegrationTest {
public:
    explicit SingularTest(const IAttributionSdk& sdk);

    std::vector<IntegrationTestResult> TestIntegration() override;

private:
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;

    const IAttributionSdk& _sdk;
};

} // namespace quillora::ads
