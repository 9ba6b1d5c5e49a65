/*
 * Tracks whether a widget is pressed or switched off and tints its image to match. Changes of
 * state and colours go through Shade, which puts disabled before pressed.
 */
#include "engine/ui/widgets/widget.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"

namespace engine::ui {

void Widget::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    Shade();
}

bool Widget::TakesInput() const {
    return _isInteractable && CanvasGroup::IsInteractableAt(GetNode());
}

Image* Widget::GetImage() const {
    return _image ? _image.Get() : GetNode().Get<Image>();
}

void Widget::SetImage(Image& image) {
    _image = image;
    Shade();
}

void Widget::SetColors(const ButtonColors& colors) {
    _colors = colors;
    Shade();
}

void Widget::OnPointerDown(const PointerEvent&) {
    // A press that a canvas group refuses leaves the image unpressed, though Pressed is still
    // raised.
    _isPressed = TakesInput();
    Shade();
    Pressed.Raise();
}

void Widget::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    Shade();
    Released.Raise();
}

void Widget::OnDeactivate() {
    // Drops a press that was under way, so the widget doesn't come back looking pressed.
    _isPressed = false;
    Shade();
}

void Widget::Shade() {
    if (Image* image = GetImage()) {
        image->SetShade(!_isInteractable ? _colors.disabled : _isPressed ? _colors.pressed : _colors.normal);
    }
}

} // namespace engine::ui
