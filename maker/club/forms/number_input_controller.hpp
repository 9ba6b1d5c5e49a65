#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/text_field.hpp"

namespace quillora::subscription {

/// Shows what is typed into an invisible text field as one digit to a box, with a caret that blinks.
class NumberInputController final : public engine::Component {
public:
    NumberInputController(engine::ui::TextField& inputField, engine::Node& caret,
                          std::vector<engine::ui::Text*> digitFields)
        : inputField(inputField), caret(caret), digitFields(std::move(digitFields)) {}

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override { inputField.ValueChanged.Unsubscribe(this); }

private:
    void ShowValue(const std::string& value);
    void Blink();

    engine::ui::TextField& inputField;
    engine::Node& caret;
    std::vector<engine::ui::Text*> digitFields;
    /// The box that the caret stands at, once it has been placed.
    const engine::ui::Text* currentCaretPositionTransform = nullptr;
    /// Whether the caret was shown when the boxes were enabled.
    bool caretEnabled = false;
    /// Swings between -1 and 1, at `multiplier` a second.
    float timer = 0;
    float multiplier = 2;
};

} // namespace quillora::subscription
