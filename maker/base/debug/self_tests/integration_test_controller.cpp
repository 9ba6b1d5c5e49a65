/*
 * Counts down to a run of all the self-tests, shows each answer in the tab while that exists, and
 * disables itself after a run without a failed header. OnFirstRun registers the dummy test and
 * loads the list; OnUpdate drives the timer and calls RunTests. Exceptions derived from
 * std::exception become failed results, so a test that throws one does not stop the others.
 */
#include "maker/base/debug/self_tests/integration_test_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/platform/stack_trace.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/debug/self_tests/built_in_tests.hpp"
#include "maker/base/debug/self_tests/content_integration_test.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora::debug {
namespace {

using Result = IntegrationTest::Result;
using Lines = std::vector<IntegrationTestResult>;

std::vector<std::unique_ptr<IntegrationTest>> GetTests(const std::string& resource) {
    if (!engine::Files::Exists(engine::paths::Content(resource))) {
        engine::Log::Info("No test integration data file found!");
        // With no tests the first run passes at once and ends the countdown.
        return {};
    }
    const auto root = engine::LoadContent<IntegrationTestDataRoot>(resource);
    auto tests = MakeBuiltInTests();
    for (const IntegrationTestData& entry : root.data) {
        if (entry.enabled && !entry.test_class.empty()) {
            tests.push_back(IntegrationTest::Create(entry.test_class));
        }
    }
    // Done last, so that the tests named in the file get the package list too.
    for (const auto& test : tests) {
        test->integration_data = root;
    }
    return tests;
}

/// Appends the test's build symbols to `summary`, unless it throws. The answer always has its header.
Lines Run(IntegrationTest& test, Lines& summary) {
    try {
        Lines lines = test.TestIntegration();
        if (lines.empty()) {
            // Caught just below, so a missing header turns into a failed one and RunTests may read
            // the first line.
            throw std::length_error("The test gave no header line");
        }
        std::ranges::copy(test.GetScriptingSymbolsResults(), std::back_inserter(summary));
        return lines;
    } catch (const std::exception& error) {
        const std::string text =
            fmt::format("{}: {}\n{}", engine::TypeName(typeid(error)), error.what(), engine::CaptureStackTrace());
        return {{test.name.empty() ? "Failed test" : test.name, Result::Failed}, {text, Result::Failed}};
    }
}

} // namespace

void IntegrationTestController::OnFirstRun() {
    RegisterDummyTest();
    integration_tests = GetTests(_resource);
}

void IntegrationTestController::OnUpdate() {
    timer -= TimeUtils::capped_unscaled_delta_time();
    // A run's frame shows the time that ran out; the next frame counts down from the new interval.
    if (_tab) {
        _tab->UpdateTimer(timer);
    }
    if (timer >= 0) {
        return;
    }
    // The wait is taken before next_timer doubles: 5 seconds, then 10, 20 and 40, so the runs come
    // at about 5, 15, 35 and 75 seconds.
    timer = std::exchange(next_timer, 2 * next_timer);
    all_tests_passed = RunTests();
    if (all_tests_passed) {
        timer = ContentIntegrationTest::FINISHED;
        if (_tab) {
            _tab->UpdateTimer(timer);
        }
        SetEnabled(false);
    }
}

bool IntegrationTestController::RunTests() {
    bool passed = true;
    Lines summary{{"Scripting Define Symbols"}};
    const auto show = [this](const Lines& lines) {
        if (_tab) {
            _tab->UpdateTestResult(lines);
        }
    };
    for (const auto& test : integration_tests) {
        const Lines lines = Run(*test, summary);
        // The test has already run by this point, so an earlier failure does not keep later tests
        // from running.
        passed = passed && lines.front().result != Result::Failed;
        show(lines);
    }
    // The symbol lines colour the summary but have no part in what RunTests returns.
    summary.front().result = std::ranges::max(summary, {}, &IntegrationTestResult::result).result;
    show(summary);
    return passed;
}

} // namespace quillora::debug
