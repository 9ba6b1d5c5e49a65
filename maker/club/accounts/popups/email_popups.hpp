#pragma once

#include "engine/ui/widgets/check_box.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Lets the user choose which e-mails they get. The choice is saved without waiting for the server.
class EmailConsentPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<EmailConsentPopup>("EmailConsentPopup"); }

    EmailConsentPopup();

    void OnSaveClicked();

private:
    void BuildLayout();

    engine::ui::CheckBox* _promotionsToggle = nullptr;
    engine::ui::CheckBox* _newsletterToggle = nullptr;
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

    engine::ui::CheckBox* _checkbox = nullptr;
    engine::ui::TextField* _inputField = nullptr;
};

} // namespace quillora::subscription
