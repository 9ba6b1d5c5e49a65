/*
 * Finds the label beneath the button and turns a pointer click into Clicked, provided that the
 * widget takes input at that moment.
 */
#include "engine/ui/widgets/button.hpp"

#include "engine/ui/graphics/text.hpp"

namespace engine::ui {

Text* Button::Label() const {
    return GetNode().GetInChildren<Text>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (TakesInput()) {
        Clicked.Raise();
    }
}

} // namespace engine::ui
