/*
 * Answers whether an A/B test is running and with which variant. IsTestActive asks the debug
 * override of that test first and falls back on the maker's assignment through TryGetActiveTest;
 * the questions about the balance test build on it.
 */
#include "game/foundation/tracking/ab_testing_manager.hpp"

#include "engine/core/log.hpp"
#include "maker/base/config/ab_testing.hpp"

#include <array>

namespace lumbrook {
namespace {

using quillora::ABTesting;

} // namespace

std::array<AbTestingManager::TestOverrideData, 2> AbTestingManager::debugTestOverrides{};

bool AbTestingManager::IsTestActive(AbTest test, int& variant) {
    // An override that switches the test off also ends the search here: the result is false, yet
    // `variant` holds the forced number and not -1.
    if (const TestOverrideData& forced = debugTestOverrides.at(static_cast<std::size_t>(test)); forced.IsOverriden()) {
        variant = forced.Variant();
        return forced.IsEnabled();
    }
    AbTest active = AbTest::None;
    // TryGetActiveTest can succeed for a different test and fill in that test's variant, hence the
    // reset to -1 below.
    const bool isLive = TryGetActiveTest(active, variant) && active == test;
    if (!isLive) {
        variant = -1;
    }
    return isLive;
}

bool AbTestingManager::TryGetActiveTest(AbTest& test, int& variant) {
    const std::optional<AbTest> assigned = engine::EnumFromInt<AbTest>(ABTesting::test_id);
    if (ABTesting::State() != ABTesting::STATE_ENABLED || !assigned) {
        test = AbTest::None;
        variant = -1;
        return false;
    }
    test = *assigned;
    variant = ABTesting::variant_id;
    return true;
}

void AbTestingManager::SetDebugTestOverride(AbTest test, bool isEnabled, int variant) {
    debugTestOverrides.at(static_cast<std::size_t>(test)).Toggle(isEnabled, variant);
}

bool AbTestingManager::IsSoftMapTutorialDisabled() {
    int variant = -1;
    return IsTestActive(AbTest::Balance, variant) && variant == TEST_VARIANT_DISABLE_SOFT_MAP_TUTORIAL;
}

void AbTestingManager::LogMissingVariant(std::string_view typeName, int variant) {
    engine::Log::Error("{} data for balance test variant {} not found", typeName, variant);
}

} // namespace lumbrook
