/*
 * Matches the app's test ID against the running A/B test and raises one analytics event the first
 * time that they agree. The ID and the save key come through `Setup`, the test's state comes from
 * `ABTesting`, and either may arrive last, so both paths end in `TryReport`. The saved flag keeps
 * later calls quiet, also after a restart.
 */
#include "maker/club/tracking/subscription_ab_testing.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"

namespace quillora::subscription {

void SubscriptionABTesting::AutoInit() {
    ABTesting::OnStateChanged.Subscribe(engine::Owner::Process(), [](int state) {
        OnInitialized.Raise(state == ABTesting::STATE_ENABLED);
        TryReport();
    });
}

void SubscriptionABTesting::Setup(int abTestID, std::string uniqueLocalSaveID) {
    AB_TEST_ID = abTestID;
    AB_TEST_INIT_EVENT_SAVE_ID = std::move(uniqueLocalSaveID);
    TryReport();
}

bool SubscriptionABTesting::TestEnabled() {
    // The first check keeps an app that has set no test out, even if `test_id` is -1 too.
    return AB_TEST_ID != NO_TEST && AB_TEST_ID == ABTesting::test_id;
}

bool SubscriptionABTesting::IsInitialized() {
    return ABTesting::State() == ABTesting::STATE_ENABLED;
}

int SubscriptionABTesting::ABVariant() {
    return ABTesting::variant_id;
}

void SubscriptionABTesting::TryReport() {
    if (engine::Trim(AB_TEST_INIT_EVENT_SAVE_ID).empty()) {
        engine::Log::Info("Subscription AB testing local save ID not set. Aborting...");
    } else if (TestEnabled() && IsInitialized() && SavedData::GetInt(AB_TEST_INIT_EVENT_SAVE_ID) == 0) {
        SubscriptionFirebaseAnalytics::ABTestingInit();
        SavedData::SetInt(AB_TEST_INIT_EVENT_SAVE_ID, 1);
    }
}

} // namespace quillora::subscription
