#include "maker/club/widgets/radio_button_controller.hpp"

#include "engine/core/log.hpp"

namespace quillora::subscription {

void RadioButtonSelection::SetOnClickListener(int index, std::function<void(int)> action) {
    _index = index;
    _onClick = std::move(action);
}

void RadioButtonSelection::OnPointerClick(const engine::ui::PointerEvent&) {
    if (_onClick) {
        _onClick(_index);
    }
}

void RadioButtonController::SetValues(std::span<const std::string> texts) {
    if (_buttons.size() < texts.size()) {
        engine::Log::Warning("There are less buttons than reasons, ignoring last one(s)");
    }
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        if (index < texts.size()) {
            _buttons[index]->SetValue(texts[index]);
        } else {
            _buttons[index]->GetNode().SetActive(false);
        }
    }
}

void RadioButtonController::OnSelectionChange(int index) {
    currentlySelected.SetActive(index >= 0);
    if (index >= 0) {
        _index = index;
        currentlySelected.SetPosition(_buttons.at(index)->CursorPosition());
    }
}

std::optional<std::string> RadioButtonController::CurrentlySelectedValue() const {
    const RadioButtonSelection* selected = CurrentlySelectedObject();
    return selected ? std::optional(selected->Value()) : std::nullopt;
}

void RadioButtonController::OnFirstRun() {
    for (int index = 0; RadioButtonSelection * button : _buttons) {
        button->SetOnClickListener(index++,
                                   engine::WhileAlive(this, [this](int chosen) { OnSelectionChange(chosen); }));
    }
    OnSelectionChange(_index);
}

} // namespace quillora::subscription
