#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace quillora::subscription {

/// Reports, once per install, that the user has entered the A/B test that the host app names through `Setup`.
class SubscriptionABTesting {
public:
    static constexpr int NO_TEST = -1;

    static inline int AB_TEST_ID = NO_TEST;
    /// The saved key that remembers the report.
    static inline std::string AB_TEST_INIT_EVENT_SAVE_ID;
    /// With whether a test is assigned.
    static inline engine::Event<bool> OnInitialized;

    static void AutoInit();
    static void Setup(int abTestID, std::string uniqueLocalSaveID);
    static bool TestEnabled();
    static bool IsInitialized();
    static int ABVariant();

private:
    static void TryReport();
};

} // namespace quillora::subscription
