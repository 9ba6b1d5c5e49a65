#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Asks whether to delete the account. The deletion goes on after it has closed: the parental gate, a fresh token, the
/// request, and a banner with the outcome.
class DeleteAccountPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<DeleteAccountPopup>("DeleteAccountPopup"); }

    DeleteAccountPopup() { BuildLayout(); }

    void OnClickDelete();
    void OnClickCancel() { Close(); }

private:
    void BuildLayout();
};

/// Gets a fresh token for the signed-in e-mail account by asking for its password.
class DeleteAccountPasswordPopup final : public SubscriptionPopup {
public:
    using Callback = std::function<void(const std::string& token)>;

    static void Open(Callback onTokenReceived) {
        Create<DeleteAccountPasswordPopup>("DeleteAccountPasswordPopup", std::move(onTokenReceived));
    }

    explicit DeleteAccountPasswordPopup(Callback onTokenReceived) : callback(std::move(onTokenReceived)) {
        BuildLayout();
    }

    void OnClickedActivate();

private:
    void BuildLayout();

    /// Receives the fresh token.
    Callback callback;
    engine::ui::TextField* passwordInput = nullptr;
    ErrorMessage* errorMessage = nullptr;
};

} // namespace quillora::subscription
