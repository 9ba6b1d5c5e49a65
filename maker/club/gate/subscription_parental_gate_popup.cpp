/*
 * Runs the parental gate from opening to result. `Open` puts up the blocker until `OnCreate` takes
 * it down, and the fourth digit decides at once, with no confirm key. Each way out goes through
 * `engine::CallOnce` on the same callback, so the first result stands.
 */
#include "maker/club/gate/subscription_parental_gate_popup.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/time/date_time.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/screens/blocker_popup.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"

namespace quillora::subscription {
namespace {

/// The configuration's date where there is one, so that a changed device clock does not open the gate.
int ReferenceYear() {
    if (AppConfig::info && !engine::Trim(AppConfig::info->updated_readable).empty()) {
        return SystemUtils::DateTimeParse(AppConfig::info->updated_readable).Calendar().year;
    }
    return engine::DateTime::UtcNow().ToLocal().Calendar().year;
}

} // namespace

void SubscriptionParentalGatePopup::Open(Completion onCompleted) {
    BlockerPopup::Open();
    Create<SubscriptionParentalGatePopup>("SubscriptionParentalGatePopup", std::move(onCompleted));
}

SubscriptionParentalGatePopup::SubscriptionParentalGatePopup(Completion onCompleted)
    : parentalGateComplete(std::move(onCompleted)) {
    BuildLayout();
}

void SubscriptionParentalGatePopup::NumberButtonClicked(int number) {
    // Further taps after the last digit are ignored, so the result is not worked out twice.
    if (inputYear.size() >= DIGITS) {
        return;
    }
    inputYear += std::to_string(number);
    inputDisplayController.DisplayInput(inputYear);
    if (inputYear.size() < DIGITS) {
        return;
    }
    // Only years are compared. Counted to 2024, 2006 gives 18 and passes, even before the
    // birthday; 2007 gives 17, 1903 gives 121 and 2990 a negative age, and all three fail. The
    // keys add digits only, so the text parses.
    const int age = currentYear - engine::ParseInt(inputYear).value();
    const bool passed = age >= minimumAge && age <= maximumAge;
    if (passed) {
        SubscriptionFirebaseAnalytics::ParentalGateSuccess();
    } else {
        SubscriptionFirebaseAnalytics::ParentalGateFailed();
        SubscriptionSoundManager::PlaySound(SubscriptionSound::Wrong);
    }
    // The result has to go out before `Close`, which would otherwise deliver `false`.
    engine::CallOnce(parentalGateComplete, passed);
    Close();
}

void SubscriptionParentalGatePopup::DeleteButtonClicked() {
    if (!inputYear.empty()) {
        inputYear.pop_back();
        inputDisplayController.DisplayInput(inputYear);
    }
}

void SubscriptionParentalGatePopup::Close() {
    // This has no effect once a result has been delivered.
    engine::CallOnce(parentalGateComplete, false);
    SubscriptionPopup::Close();
}

void SubscriptionParentalGatePopup::OnCreate() {
    BlockerPopup::Disable();
    currentYear = ReferenceYear();
    inputDisplayController.DisplayInput(inputYear);
}

void SubscriptionParentalGatePopup::OnDestroy() {
    // Covers a popup that is destroyed without `Close`, so the caller still gets an answer.
    engine::CallOnce(parentalGateComplete, false);
}

} // namespace quillora::subscription
