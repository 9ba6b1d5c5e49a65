#pragma once

#include <optional>
#include <span>

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// One choice of a `RadioButtonController`.
class RadioButtonSelection final : public engine::Component, public engine::ui::ClickHandler {
public:
    RadioButtonSelection(engine::ui::Text& text, engine::Node& background)
        : textComponent(text), buttonBackgroundTransform(background) {}

    const std::string& Value() const { return textComponent.GetText(); }
    void SetValue(std::string_view value) { textComponent.SetText(value); }
    engine::Vec3 CursorPosition() const { return buttonBackgroundTransform.Position(); }
    void SetOnClickListener(int index, std::function<void(int)> action);

    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    engine::ui::Text& textComponent;
    engine::Node& buttonBackgroundTransform;
    std::function<void(int)> onClick;
    int index = 0;
};

/// A group of choices with a marker on the chosen one. An index below 0 means none.
class RadioButtonController final : public engine::Component {
public:
    RadioButtonController(std::vector<RadioButtonSelection*> buttons, engine::Node& marker, int initialSelection = -1)
        : buttons(std::move(buttons)), currentlySelected(marker), initialSelection(initialSelection) {}

    /// Choices beyond the texts are hidden.
    void SetValues(std::span<const std::string> texts);
    void OnSelectionChange(int index);
    int CurrentlySelectedIndex() const { return index; }
    RadioButtonSelection* CurrentlySelectedObject() const { return index < 0 ? nullptr : buttons.at(index); }
    std::optional<std::string> CurrentlySelectedValue() const;

    void OnFirstRun() override;

private:
    std::vector<RadioButtonSelection*> buttons;
    engine::Node& currentlySelected;
    /// The choice selected at start; below 0 for none.
    int initialSelection;
    int index = -1;
};

} // namespace quillora::subscription
