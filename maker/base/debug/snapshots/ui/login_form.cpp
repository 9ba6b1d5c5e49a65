#include "maker/base/debug/snapshots/ui/login_form.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"

namespace quillora::debug {
namespace {

using enum SnapshotMessage::Type;

constexpr engine::Seconds HIDE_DELAY = 0.5F;

} // namespace

LoginForm::LoginForm(const Definition& parts)
    : username_input(parts.username_input), password_input(parts.password_input), login_button(parts.login_button),
      info_message(parts.info_message) {
    parts.login_button.Clicked.Subscribe(this, [this] { engine::StartAsync(this, OnSubmitForm()); });
}

void LoginForm::Show(const std::optional<SnapshotMessage>& message) {
    if (message) {
        SetInfoText(message->text, message->type);
    }
    GetNode().SetActive(true);
}

void LoginForm::SetInfoText(std::string_view text, SnapshotMessage::Type type) {
    ShowMessage(info_message, {std::string(text), type});
}

void LoginForm::OnActivate() {
    GameSnapshotController::NotAuthenticatedActionEvent.Subscribe(this, &LoginForm::OnNotAuthenticatedAction);
    ResetInputFields();
    ResetInfoText();
}

void LoginForm::OnDeactivate() {
    GameSnapshotController::NotAuthenticatedActionEvent.Unsubscribe(this);
    ResetInputFields();
    ResetInfoText();
}

engine::Routine LoginForm::OnSubmitForm() {
    const std::string username = username_input.GetText();
    const std::string password = password_input.GetText();
    SetInfoText("Authenticating...", Info);
    if (!ValidateInput(username, password)) {
        SetInfoText("Username/password cannot be empty.", Error);
        co_return;
    }
    auto authentication = GameSnapshotController::Authenticate(username, password);
    std::optional<LoginResponse> response;
    try {
        response = co_await authentication;
    } catch (...) {
        // A reply that cannot be read ends the login as an error. The form said "Authenticating..." for good then, as
        // if an answer were still to come; it now says the login failed, and the error is logged as before.
        engine::Log::CurrentException();
    }
    if (!response) {
        SetInfoText("Failed communicating with server.", Error);
    } else if (response->status == ResponseCodes::STATUS_SUCCESS) {
        SetInfoText("Authenticated successfully.", Success);
        LoggedInEvent.Raise();
        co_await engine::WaitRealSeconds(HIDE_DELAY);
        GetNode().SetActive(false);
    } else if (response->status == ResponseCodes::STATUS_FAILED) {
        SetInfoText("Authentication failed.", Error);
        ResetInputFields();
    } else {
        SetInfoText("Unhandled response from server.", Error);
        engine::Log::Warning("Unhandled login response with status: {}", response->status);
    }
}

bool LoginForm::ValidateInput(std::string_view username, std::string_view password) {
    return !engine::Trim(username).empty() && !engine::Trim(password).empty();
}

void LoginForm::ResetInfoText() {
    SetInfoText("", Info);
}

void LoginForm::OnNotAuthenticatedAction(const SnapshotMessage& message) {
    Show(message);
}

void LoginForm::ResetInputFields() {
    username_input.SetText("");
    password_input.SetText("");
}

} // namespace quillora::debug
