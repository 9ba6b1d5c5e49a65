/*
 * Each method raises `TrackedEvent` with the name of its own milestone, so one subscription hears
 * them all and tells them apart by the string. Nothing is remembered here, and a repeated call
 * raises its event again. A caller that wants an event only once has to see to that itself, as
 * `SubscriptionABTesting` does with its saved flag.
 */
#pragma once

#include <string_view>

#include "engine/core/event.hpp"

namespace quillora::subscription {

/// The club's milestones, as notices within the process. They send nothing; the house ads' campaign listens to them.
class SubscriptionFirebaseAnalytics {
public:
    static constexpr std::string_view EVENT_PARENTAL_GATE_SUCCESS = "parental_gate_success";
    static constexpr std::string_view EVENT_PARENTAL_GATE_FAILED = "parental_gate_failed";
    static constexpr std::string_view EVENT_SIGN_IN_SUCCESS = "sign_in_success";
    static constexpr std::string_view EVENT_SIGN_IN_FAILED = "sign_in_failed";
    static constexpr std::string_view EVENT_FEEDBACK_EMAIL_POPUP_OPENED = "feedback_email_popup_opened";
    static constexpr std::string_view EVENT_AB_TESTING_INIT = "ab_testing_init";

    // The names are views of string literals, so a listener may keep the view after the call.
    static inline engine::Event<std::string_view> TrackedEvent;

    static void ParentalGateSuccess() { TrackedEvent.Raise(EVENT_PARENTAL_GATE_SUCCESS); }
    static void ParentalGateFailed() { TrackedEvent.Raise(EVENT_PARENTAL_GATE_FAILED); }
    static void SignInSuccess() { TrackedEvent.Raise(EVENT_SIGN_IN_SUCCESS); }
    static void SignInFailed() { TrackedEvent.Raise(EVENT_SIGN_IN_FAILED); }
    static void FeedbackEmailPopUpOpened() { TrackedEvent.Raise(EVENT_FEEDBACK_EMAIL_POPUP_OPENED); }
    static void ABTestingInit() { TrackedEvent.Raise(EVENT_AB_TESTING_INIT); }
};

} // namespace quillora::subscription
