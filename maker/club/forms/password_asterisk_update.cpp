#include "maker/club/forms/password_asterisk_update.hpp"

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

using engine::ui::FieldContent;

void PasswordAsteriskUpdate::OnActivate() {
    InputOnFocusUpdate::OnActivate();
    _inputField.SetMaskCharacter(U'\u2219');
    _looks.showPasswordButton.Clicked.Subscribe(_whileActive, [this] { OnEyeClicked(); });
    _inputField.ValueChanged.Subscribe(_whileActive, [this](const std::string& text) { OnValueChanged(text); });
    OnValueChanged("");
}

void PasswordAsteriskUpdate::SetMasked(bool masked) {
    _looks.eyeIconImage.SetSprite(masked ? _looks.showIconSprite : _looks.hideIconSprite);
    _inputField.Label().SetFontSize(masked ? _looks.hiddenCharSize : _looks.visibleCharSize);
    _inputField.SetContent(masked ? FieldContent::Password : FieldContent::Any);
}

void PasswordAsteriskUpdate::OnValueChanged(const std::string& text) {
    _looks.eyeIconImage.GetNode().SetActive(!text.empty());
    if (text.empty()) {
        SetMasked(true);
    }
}

void PasswordAsteriskUpdate::OnEyeClicked() {
    if (!_inputField.GetText().empty()) {
        SetMasked(_inputField.Content() != FieldContent::Password);
    }
}

} // namespace quillora::subscription
