#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/text_field.hpp"

namespace quillora::subscription {

/// Shows what is typed into an invisible text field as one digit to a box, with a caret that blinks.
class NumberInputController final : public engine::Component {
public:
    NumberInputController(engine::ui::TextField& inputField, engine::Node& caret,
                          std::vector<engine::ui::Text*> digitFields)
        : _inputField(inputField), _caret(caret), _digitFields(std::move(digitFields)) {}

    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override { _inputField.ValueChanged.Unsubscribe(this); }

private:
    void ShowValue(const std::string& value);
    void Blink();

    engine::ui::TextField& _inputField;
    engine::Node& _caret;
    std::vector<engine::ui::Text*> _digitFields;
    /// Swings between -1 and 1, at `_multiplier` a second.
    float _timer = 0;
    float _multiplier = 2;
};

} // namespace quillora::subscription
