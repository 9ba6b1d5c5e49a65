/*
 * Ties a group of buttons to one selected index. `OnFirstRun` gives each button its position in
 * the list, and a tap hands that back to `OnSelectionChange`, which stores it and moves the
 * marker. The selected value is read from the button's label, so it follows `SetValues`.
 */
#include "maker/club/widgets/radio_button_controller.hpp"

#include "engine/core/log.hpp"

namespace quillora::subscription {

void RadioButtonSelection::SetOnClickListener(int value, std::function<void(int)> action) {
    index = value;
    onClick = std::move(action);
}

void RadioButtonSelection::OnPointerClick(const engine::ui::PointerEvent&) {
    // There is no listener until the controller's `OnFirstRun` has set one.
    if (onClick) {
        onClick(index);
    }
}

void RadioButtonController::SetValues(std::span<const std::string> texts) {
    if (buttons.size() < texts.size()) {
        engine::Log::Warning("There are less buttons than reasons, ignoring last one(s)");
    }
    // With 5 buttons and 3 texts, the buttons at 3 and 4 are hidden; with 3 buttons and 5 texts,
    // the texts at 3 and 4 are dropped.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (index < texts.size()) {
            buttons[index]->SetValue(texts[index]);
        } else {
            buttons[index]->GetNode().SetActive(false);
        }
    }
}

void RadioButtonController::OnSelectionChange(int selection) {
    currentlySelected.SetActive(selection >= 0);
    if (selection >= 0) {
        index = selection;
        currentlySelected.SetPosition(buttons.at(selection)->CursorPosition());
    }
}

std::optional<std::string> RadioButtonController::CurrentlySelectedValue() const {
    const RadioButtonSelection* selected = CurrentlySelectedObject();
    return selected ? std::optional(selected->Value()) : std::nullopt;
}

void RadioButtonController::OnFirstRun() {
    // This replaces a selection made before the first run. With -1 the marker is hidden and there
    // is no selected value until a choice is made.
    index = initialSelection;
    for (int position = 0; RadioButtonSelection * button : buttons) {
        button->SetOnClickListener(position++,
                                   engine::WhileAlive(this, [this](int chosen) { OnSelectionChange(chosen); }));
    }
    OnSelectionChange(index);
}

} // namespace quillora::subscription
