#pragma once

#include "engine/storage/record.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillora {

struct IntegrationTestResult {
    enum class Result { Succeeded, Warning, Failed };

    std::string text;
    Result result = Result::Succeeded;
};

/// One package or option of the build.
struct IntegrationTestData {
    std::string argument;
    /// The registered name of its extra test, if it has one.
    std::string test_class;
    bool enabled = false;

    ENGINE_RECORD(argument, test_class, enabled)
};

struct IntegrationTestDataRoot {
    std::vector<IntegrationTestData> data;

    ENGINE_RECORD(data)
};

/// A package's check of how it was integrated into this build, shown in the debug console.
class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;
    using Factory = std::function<std::unique_ptr<IntegrationTest>()>;

    std::string name;
    /// Of the stand-in made for a listed class that nobody registered.
    bool class_not_found = false;
    /// Set by the runner after construction.
    IntegrationTestDataRoot integration_data;

    explicit IntegrationTest(std::string display_name) : name(std::move(display_name)) {}
    virtual ~IntegrationTest() = default;

    /// Packages register their tests at process start, under the full class name that the build's list gives.
    template <class Test>
    static void Register(std::string class_name) {
        Register(std::move(class_name), [] { return std::make_unique<Test>(); });
    }
    static void Register(std::string class_name, Factory factory);
    /// For a name that nobody registered, a test that fails and says so.
    static std::unique_ptr<IntegrationTest> Create(const std::string& class_name);

    /// The first line is the header, with the overall result.
    virtual std::vector<IntegrationTestResult> TestIntegration();
    std::vector<IntegrationTestResult> GetScriptingSymbolsResults() const;

protected:
    // In these four, `Warning` means that there is nothing to report.
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    static Result SucceededIf(bool condition) { return condition ? Result::Succeeded : Result::Failed; }
    /// Records the symbols that this build defines; fails if a needed one is not among them.
    Result DefineSymbols(std::vector<std::string> symbols);

    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;
    /// Identifiers that the configuration check wants shown.
    std::vector<std::string> network_ids;
};

} // namespace quillora
