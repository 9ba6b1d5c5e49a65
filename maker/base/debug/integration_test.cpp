#include "maker/base/debug/integration_test.hpp"

#include <algorithm>
#include <map>

namespace quillora {
namespace {

using Result = IntegrationTest::Result;

std::map<std::string, IntegrationTest::Factory> factories;

/// The line that a check writes when it fails and when it succeeds.
struct CheckTexts {
    std::string_view failed;
    std::string_view succeeded;
};

constexpr CheckTexts PACKAGES_ADDED{"Packages were not added", "Packages were added"};
constexpr CheckTexts SYMBOLS_ADDED{"Scripting symbols were not added", "Scripting symbols were added"};
constexpr CheckTexts CONFIGS_LOADED{"Configs were not loaded", "Configs were loaded"};
constexpr CheckTexts PACKAGES_INITIALISED{"Packages were not initialised", "Packages were initialised"};

bool AnyFailed(const std::vector<IntegrationTestResult>& lines) {
    return std::ranges::count(lines, Result::Failed, &IntegrationTestResult::result) > 0;
}

std::string DescribeIds(const std::vector<std::string>& ids, Result result) {
    if (ids.empty()) {
        return {};
    }
    return fmt::format("\n{}\n{}", result == Result::Failed ? "Info:" : "Network Ids:", fmt::join(ids, "\n"));
}

} // namespace

void IntegrationTest::Register(std::string class_name, Factory factory) {
    factories[std::move(class_name)] = std::move(factory);
}

std::unique_ptr<IntegrationTest> IntegrationTest::Create(const std::string& class_name) {
    if (const auto factory = factories.find(class_name); factory != factories.end()) {
        return factory->second();
    }
    auto placeholder = std::make_unique<IntegrationTest>(class_name);
    placeholder->class_not_found = true;
    return placeholder;
}

std::vector<IntegrationTestResult> IntegrationTest::TestIntegration() {
    if (class_not_found) {
        return {{name, Result::Failed}, {"Could not find test class", Result::Failed}};
    }
    network_ids.clear();
    std::vector<IntegrationTestResult> lines = {{name}};
    const auto report = [&lines](Result result, const CheckTexts& texts, std::string more = {}) {
        if (result != Result::Warning) {
            lines.push_back({std::string(result == Result::Failed ? texts.failed : texts.succeeded) + more, result});
        }
    };
    report(CheckIfPackagesWereAdded(), PACKAGES_ADDED);
    report(CheckIfScriptingSymbolsWereAdded(), SYMBOLS_ADDED);
    const Result configs = CheckIfConfigsWereLoaded();
    report(configs, CONFIGS_LOADED, DescribeIds(network_ids, configs));
    report(CheckIfPackagesInitialised(), PACKAGES_INITIALISED);
    lines.front().result = SucceededIf(!AnyFailed(lines));
    return lines;
}

std::vector<IntegrationTestResult> IntegrationTest::GetScriptingSymbolsResults() const {
    std::vector<IntegrationTestResult> lines;
    for (const std::string& symbol : needed_scripting_symbols) {
        lines.push_back({symbol, SucceededIf(std::ranges::count(scripting_define_symbols, symbol) > 0)});
    }
    return lines;
}

Result IntegrationTest::DefineSymbols(std::vector<std::string> symbols) {
    scripting_define_symbols = std::move(symbols);
    return SucceededIf(!AnyFailed(GetScriptingSymbolsResults()));
}

} // namespace quillora
