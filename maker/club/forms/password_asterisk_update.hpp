#pragma once

#include "engine/ui/widgets/button.hpp"
#include "maker/club/forms/input_on_focus_update.hpp"

namespace quillora::subscription {

/// Masks a password, and offers an eye that shows it as soon as something is typed.
class PasswordAsteriskUpdate final : public InputOnFocusUpdate {
public:
    struct Definition {
        engine::ui::Button& showPasswordButton;
        engine::ui::Image& eyeIconImage;
        engine::Sprite showIconSprite;
        engine::Sprite hideIconSprite;
        float hiddenCharSize = 200;
        float visibleCharSize = 75;
    };

    PasswordAsteriskUpdate(engine::ui::TextField& inputField, engine::ui::Image& seperatorImage, Definition definition)
        : InputOnFocusUpdate(inputField, seperatorImage), _looks(std::move(definition)) {}

    void OnActivate() override;

private:
    void SetMasked(bool masked);
    void OnValueChanged(const std::string& text);
    void OnEyeClicked();

    Definition _looks;
};

} // namespace quillora::subscription
