#include "game/foundation/tracking/ab_testing_manager.hpp"

#include "engine/core/log.hpp"
#include "maker/base/config/ab_testing.hpp"

#include <array>

namespace lumbrook {
namespace {

using quillora::ABTesting;

using TestOverrideData = AbTestingManager::TestOverrideData;

/// One for each test, by its number.
std::array<TestOverrideData, 2>& DebugTestOverrides() {
    static std::array<TestOverrideData, 2> debugTestOverrides;
    return debugTestOverrides;
}

TestOverrideData& OverrideOf(AbTest test) {
    return DebugTestOverrides().at(static_cast<std::size_t>(test));
}

} // namespace

std::optional<int> AbTestingManager::IsTestActive(AbTest test) {
    if (const TestOverrideData& forced = OverrideOf(test); forced.IsOverriden()) {
        return forced.IsEnabled() ? std::optional(forced.Variant()) : std::nullopt;
    }
    const std::optional<Assignment> assignment = TryGetActiveTest();
    return assignment && assignment->test == test ? std::optional(assignment->variant) : std::nullopt;
}

std::optional<AbTestingManager::Assignment> AbTestingManager::TryGetActiveTest() {
    const std::optional<AbTest> test = engine::EnumFromInt<AbTest>(ABTesting::test_id);
    if (ABTesting::State() != ABTesting::STATE_ENABLED || !test) {
        return std::nullopt;
    }
    return Assignment{*test, ABTesting::variant_id};
}

void AbTestingManager::SetDebugTestOverride(AbTest test, bool isEnabled, int variant) {
    OverrideOf(test).Toggle(isEnabled, variant);
}

bool AbTestingManager::IsSoftMapTutorialDisabled() {
    return IsTestActive(AbTest::Balance) == TEST_VARIANT_DISABLE_SOFT_MAP_TUTORIAL;
}

void AbTestingManager::LogMissingVariant(std::string_view typeName, int variant) {
    engine::Log::Error("{} data for balance test variant {} not found", typeName, variant);
}

} // namespace lumbrook
