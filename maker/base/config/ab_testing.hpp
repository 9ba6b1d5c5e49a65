#pragma once

#include "engine/core/event.hpp"

#include <string>
#include <string_view>

namespace quillora {

/// Assigns an install to at most one remote A/B test and one of its variants, during its first run and for good.
class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;
    /// The saved-data keys of the assignment.
    static constexpr std::string_view KEY_AB_TEST_ID = "ab_test_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "ab_test_variant_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_PARAMETERS = "ab_test_variant_parameters";

    static inline engine::Event<int> OnStateChanged;
    /// 0 for none.
    static inline int test_id = 0;
    static inline int variant_id = 0;
    static inline std::string variant_parameters;

    static void Init();
    /// Draws among the tests of the applied configuration; only while the state is `STATE_INITIALIZING`.
    static void AssignTest();
    /// Sets and saves an assignment without touching the state.
    static void StoreAssignment(int test, int variant, std::string parameters);
    static void DisableTest();
    static bool CountriesStringHasCurrentCountry(std::string_view countries);

    static int State();
    static void SetState(int state);
};

} // namespace quillora
