#pragma once

#include "engine/ui/widgets/check_box.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Lets the user choose which e-mails they get. The choice is saved without waiting for the server.
class EmailConsentPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<EmailConsentPopup>("EmailConsentPopup"); }

    EmailConsentPopup() { BuildLayout(); }

    void OnSaveClicked();

    void OnActivate() override;

private:
    void BuildLayout();

    engine::ui::CheckBox* promotionsToggle = nullptr;
    engine::ui::CheckBox* newsletterToggle = nullptr;
};

/// Takes the address of a parent who is willing to give feedback.
class FeedbackEmailPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<FeedbackEmailPopup>("FeedbackEmailPopup"); }

    FeedbackEmailPopup() { BuildLayout(); }

    void Show() override;
    void SubmitButtonClicked();

private:
    void BuildLayout();
    bool IsComplete() const;

    engine::ui::CheckBox* checkbox = nullptr;
    engine::ui::TextField* inputField = nullptr;
};

} // namespace quillora::subscription
