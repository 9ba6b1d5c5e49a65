/*
 * Extends the common integration test with the state of the attribution SDK and a check of the
 * publishing account. The base class runs the overridden checks, and the account line is then
 * added and folded into the first line's result.
 */
#include "maker/ads/attribution/singular_self_test.hpp"

#include "maker/ads/attribution/singular_wrapper.hpp"
#include "maker/base/config/app_config.hpp"

namespace quillora::ads {
namespace {

constexpr const char* BUILD_SYMBOL = "GEN_SINGULAR";
constexpr std::string_view ACCOUNT_NAMES[] = {"Quillora", "Wrenhollow", "Corvane", "Mintlark"};
// An index into the table above: accounts 0 to 2 pass, while 3 has a name but fails.
constexpr int LAST_ALLOWED_ACCOUNT = 2;

} // namespace

SingularTest::SingularTest(const IAttributionSdk& sdk) : IntegrationTest("Singular"), _sdk(sdk) {
    needed_scripting_symbols = {BUILD_SYMBOL};
}

std::vector<IntegrationTestResult> SingularTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines = IntegrationTest::TestIntegration();
    const int account = AppConfig::account;
    const bool isKnown = account >= 0 && account < std::ssize(ACCOUNT_NAMES);
    const bool isAllowed = isKnown && account <= LAST_ALLOWED_ACCOUNT;
    // An account outside the table, such as -1 or 4, fails and is shown under the first name,
    // which keeps the lookup in range.
    lines.push_back(
        {fmt::format("Package added to {} game", ACCOUNT_NAMES[isKnown ? account : 0]), SucceededIf(isAllowed)});
    // The first line can only be lowered here, never raised. This relies on the base class
    // returning at least one line.
    lines.front().result = SucceededIf(isAllowed && lines.front().result == Result::Succeeded);
    return lines;
}

IntegrationTest::Result SingularTest::CheckIfPackagesWereAdded() {
    return SucceededIf(_sdk.HasInstance());
}

IntegrationTest::Result SingularTest::CheckIfScriptingSymbolsWereAdded() {
    return DefineSymbols({BUILD_SYMBOL});
}

IntegrationTest::Result SingularTest::CheckIfConfigsWereLoaded() {
    if (!SingularWrapper::ApiKey().empty()) {
        network_ids = {SingularWrapper::ApiKey()};
    }
    return SucceededIf(!network_ids.empty());
}

IntegrationTest::Result SingularTest::CheckIfPackagesInitialised() {
    return SucceededIf(SingularWrapper::is_initialized());
}

} // namespace quillora::ads
