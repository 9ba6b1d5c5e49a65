/*
 * Keeps the state and the mark's node in step; SetOn raises ValueChanged after both are updated,
 * and only for a real change.
 */
#include "engine/ui/widgets/check_box.hpp"

#include "engine/ui/graphics/image.hpp"

namespace engine::ui {

CheckBox::CheckBox(Image& mark, bool isOn) : _mark(mark) {
    // SetOn(false) would return early here and leave the mark's node as it was.
    SetOnSilently(isOn);
}

void CheckBox::SetOn(bool isOn) {
    if (isOn != _isOn) {
        SetOnSilently(isOn);
        ValueChanged.Raise(isOn);
    }
}

void CheckBox::SetOnSilently(bool isOn) {
    _isOn = isOn;
    _mark.GetNode().SetActive(isOn);
}

void CheckBox::OnPointerClick(const PointerEvent&) {
    if (TakesInput()) {
        SetOn(!_isOn);
    }
}

} // namespace engine::ui
