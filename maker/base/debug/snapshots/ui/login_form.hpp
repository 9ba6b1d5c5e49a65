#pragma once

#include "maker/base/debug/snapshots/ui/message_text.hpp"

namespace quillora::debug {

/// The login to the snapshot server. What is typed stays in the two fields, which it empties whenever it is hidden.
class LoginForm final : public engine::Component {
public:
    struct Definition {
        engine::ui::TextField& username_input;
        engine::ui::TextField& password_input;
        engine::ui::Button& login_button;
        engine::ui::Text& info_message;
    };

    engine::Event<> LoggedInEvent;

    explicit LoginForm(const Definition& parts);

    engine::ui::TextField& username_input;
    engine::ui::TextField& password_input;
    engine::ui::Button& login_button;
    engine::ui::Text& info_message;

    /// Shows the form, with the message if there is one.
    void Show(const std::optional<SnapshotMessage>& message = {});
    void SetInfoText(std::string_view text, SnapshotMessage::Type type);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine OnSubmitForm();
    /// Neither may be empty or blank.
    static bool ValidateInput(std::string_view username, std::string_view password);
    void ResetInputFields();
    void ResetInfoText();
    void OnNotAuthenticatedAction(const SnapshotMessage& message);
};

} // namespace quillora::debug
