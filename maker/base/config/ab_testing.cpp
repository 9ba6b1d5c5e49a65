#include "maker/base/config/ab_testing.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <algorithm>

namespace quillora {
namespace {

int state = ABTesting::STATE_DISABLED;

const AppConfigABTest* DrawTest(const std::vector<AppConfigABTest>& tests) {
    const double draw = engine::Random::Value();
    double share = 0;
    for (const AppConfigABTest& test : tests) {
        if (ABTesting::CountriesStringHasCurrentCountry(test.enabled_countries)) {
            share += test.percentage;
            if (draw < share) {
                return &test;
            }
        }
    }
    return nullptr;
}

} // namespace

void ABTesting::Init() {
    if (SavedData::first_run) {
        return SetState(STATE_INITIALIZING);
    }
    test_id = SavedData::GetInt(KEY_AB_TEST_ID);
    if (test_id == 0) {
        return DisableTest();
    }
    variant_id = SavedData::GetInt(KEY_AB_TEST_VARIANT_ID);
    variant_parameters = SavedData::GetString(KEY_AB_TEST_VARIANT_PARAMETERS);
    SetState(STATE_ENABLED);
}

void ABTesting::AssignTest() {
    if (state != STATE_INITIALIZING) {
        return;
    }
    const AppConfigABTest* test = AppConfig::settings ? DrawTest(AppConfig::settings->ab_tests.tests) : nullptr;
    if (!test) {
        return DisableTest();
    }
    // A test configured without variants gets the default one instead of a pick from an empty list.
    const bool has_variants = test->variants && !test->variants->empty();
    const AppConfigABTestVariant variant =
        has_variants ? engine::Random::Pick(*test->variants) : AppConfigABTestVariant();
    StoreAssignment(test->test_id, variant.variant_id, variant.parameters);
    SetState(STATE_ENABLED);
    engine::Log::Info("ABTesting selected test: {}, variant: {}", test_id, variant_id);
}

void ABTesting::StoreAssignment(int test, int variant, std::string parameters) {
    test_id = test;
    variant_id = variant;
    variant_parameters = std::move(parameters);
    SavedData::SetInt(KEY_AB_TEST_ID, test_id);
    SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variant_id);
    SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variant_parameters);
}

void ABTesting::DisableTest() {
    SetState(STATE_DISABLED);
}

bool ABTesting::CountriesStringHasCurrentCountry(std::string_view countries) {
    if (countries == "ALL") {
        return true;
    }
    return !countries.empty() && AppConfig::info &&
           std::ranges::count(engine::Split(countries, ";"), AppConfig::info->country) > 0;
}

int ABTesting::State() {
    return state;
}

void ABTesting::SetState(int value) {
    if (std::exchange(state, value) != value) {
        OnStateChanged.Raise(value);
    }
}

} // namespace quillora
