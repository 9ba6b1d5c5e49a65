#pragma once

#include "maker/base/debug/integration_test.hpp"

namespace quillora::ads {

/// Checks that the build holds the mediated networks that it lists, and that the mediation has its keys and runs.
class IronSourceTest final : public IntegrationTest {
public:
    IronSourceTest() : IntegrationTest("Iron Source") {}

private:
    Result CheckIfScriptingSymbolsWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

} // namespace quillora::ads
