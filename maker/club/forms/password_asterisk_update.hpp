/*
 * Adds masking and an eye button to the component that colours a field's line. The field and the
 * line are handed to the base class, and the rest arrives in a Definition.
 */
#pragma once

#include "engine/ui/widgets/button.hpp"
#include "maker/club/forms/input_on_focus_update.hpp"

namespace quillora::subscription {

/// Masks a password, and offers an eye that shows it as soon as something is typed.
class PasswordAsteriskUpdate final : public InputOnFocusUpdate {
public:
    // The two references must be bound when it is created; the sizes may be left out.
    struct Definition {
        engine::ui::Button& showPasswordButton;
        engine::ui::Image& eyeIconImage;
        // Shown while the text is masked: the icon stands for what a press will do, not for the
        // present state.
        engine::Sprite showIconSprite;
        engine::Sprite hideIconSprite;
        // The mask character is a small dot, hence a larger size than for letters.
        int hiddenCharSize = 200;
        int visibleCharSize = 75;
    };

    PasswordAsteriskUpdate(engine::ui::TextField& inputField, engine::ui::Image& seperatorImage, Definition definition)
        : InputOnFocusUpdate(inputField, seperatorImage), showPasswordButton(definition.showPasswordButton),
          eyeIconImage(definition.eyeIconImage), showIconSprite(std::move(definition.showIconSprite)),
          hideIconSprite(std::move(definition.hideIconSprite)), hiddenCharSize(definition.hiddenCharSize),
          visibleCharSize(definition.visibleCharSize) {}

    void OnActivate() override;

    engine::ui::Button& showPasswordButton;
    engine::ui::Image& eyeIconImage;
    engine::Sprite showIconSprite;
    engine::Sprite hideIconSprite;
    /// The characters' size while masked, and while shown.
    int hiddenCharSize;
    int visibleCharSize;

private:
    // Changes the icon, the size and the content type together, since plain text at the mask's
    // size would be far too large.
    void SetMasked(bool masked);
    void OnValueChanged(const std::string& text);
    void OnEyeClicked();
};

} // namespace quillora::subscription
