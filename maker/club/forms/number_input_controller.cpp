/*
 * Spreads the text of one field over separate boxes and keeps a blinking caret at the box where
 * the next digit goes. The boxes change only on the field's event, while the caret is checked in
 * each update.
 */
#include "maker/club/forms/number_input_controller.hpp"

namespace quillora::subscription {

void NumberInputController::OnActivate() {
    caretEnabled = caret.IsActiveSelf();
    caret.SetActive(false);
    inputField.ValueChanged.Subscribe(this, &NumberInputController::ShowValue);
    ShowValue("");
}

void NumberInputController::OnUpdate() {
    const auto box = static_cast<std::size_t>(inputField.CaretPosition());
    // With six boxes a full code puts the caret at 6, past the last index of 5, so it is hidden.
    if (!inputField.IsFocused() || box >= digitFields.size()) {
        caret.SetActive(false);
        return;
    }
    if (currentCaretPositionTransform != digitFields[box]) {
        currentCaretPositionTransform = digitFields[box];
        caret.SetPosition(currentCaretPositionTransform->GetNode().Position());
    }
    Blink();
}

void NumberInputController::ShowValue(const std::string& value) {
    for (std::size_t box = 0; box < digitFields.size(); ++box) {
        digitFields[box]->SetText(box < value.size() ? value.substr(box, 1) : "");
    }
}

void NumberInputController::Blink() {
    // From -1 to 1 at 2 a second takes one second, so the caret is shown for about a second and
    // then hidden for as long.
    if (std::abs(timer) > 1) {
        // Unclamped, one long frame would leave it outside for many, and each would flip it again.
        timer = std::clamp(timer, -1.0F, 1.0F);
        multiplier = -multiplier;
    }
    timer += multiplier * engine::Time::Delta();
    caret.SetActive(multiplier > 0);
}

} // namespace quillora::subscription
