/*
 * Declares two notices that take no input: their constructors build the whole card, and its OK
 * button closes it, so opening one needs no further call.
 */
#pragma once

#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

class ChangesSavedPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<ChangesSavedPopup>("ChangesSavedPopup"); }

    ChangesSavedPopup();
};

class FeedbackEmailConfirmedPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<FeedbackEmailConfirmedPopup>("FeedbackEmailConfirmedPopup"); }

    FeedbackEmailConfirmedPopup();
};

} // namespace quillora::subscription
