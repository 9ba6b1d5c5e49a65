#include "maker/club/forms/number_input_controller.hpp"

namespace quillora::subscription {

void NumberInputController::OnActivate() {
    _caret.SetActive(false);
    _inputField.ValueChanged.Subscribe(this, &NumberInputController::ShowValue);
    ShowValue("");
}

void NumberInputController::OnUpdate() {
    const auto box = static_cast<std::size_t>(_inputField.CaretPosition());
    if (!_inputField.IsFocused() || box >= _digitFields.size()) {
        _caret.SetActive(false);
        return;
    }
    _caret.SetPosition(_digitFields[box]->GetNode().Position());
    Blink();
}

void NumberInputController::ShowValue(const std::string& value) {
    for (std::size_t box = 0; box < _digitFields.size(); ++box) {
        _digitFields[box]->SetText(box < value.size() ? value.substr(box, 1) : "");
    }
}

void NumberInputController::Blink() {
    if (std::abs(_timer) > 1) {
        // Unclamped, one long frame would leave it outside for many, and each would flip it again.
        _timer = std::clamp(_timer, -1.0F, 1.0F);
        _multiplier = -_multiplier;
    }
    _timer += _multiplier * engine::Time::Delta();
    _caret.SetActive(_multiplier > 0);
}

} // namespace quillora::subscription
