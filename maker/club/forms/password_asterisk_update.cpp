/*
 * Switches a password field between masked and plain text. An emptied field goes back to masked
 * and loses its eye icon, and a press on the eye flips the state while there is text.
 */
#include "maker/club/forms/password_asterisk_update.hpp"

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

using engine::ui::FieldContent;

void PasswordAsteriskUpdate::OnActivate() {
    // The base's subscriptions and those below share _whileActive, which the base renews on
    // deactivation, so this class needs no OnDeactivate of its own.
    InputOnFocusUpdate::OnActivate();
    inputField.SetMaskCharacter(U'\u2219');
    showPasswordButton.Clicked.Subscribe(_whileActive, [this] { OnEyeClicked(); });
    inputField.ValueChanged.Subscribe(_whileActive, [this](const std::string& text) { OnValueChanged(text); });
    OnValueChanged("");
}

void PasswordAsteriskUpdate::SetMasked(bool masked) {
    eyeIconImage.SetSprite(masked ? showIconSprite : hideIconSprite);
    inputField.Label().SetFontSize(masked ? hiddenCharSize : visibleCharSize);
    inputField.SetContent(masked ? FieldContent::Password : FieldContent::Any);
}

void PasswordAsteriskUpdate::OnValueChanged(const std::string& text) {
    eyeIconImage.GetNode().SetActive(!text.empty());
    if (text.empty()) {
        SetMasked(true);
    }
}

void PasswordAsteriskUpdate::OnEyeClicked() {
    if (!inputField.GetText().empty()) {
        // The field's content type is the only record of the state, so no separate flag can
        // disagree with it.
        SetMasked(inputField.Content() != FieldContent::Password);
    }
}

} // namespace quillora::subscription
