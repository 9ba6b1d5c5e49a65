#pragma once

#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

/// Flips at a click, and shows its mark while it is on.
class CheckBox final : public Widget, public ClickHandler {
public:
    Event<bool> ValueChanged;

    CheckBox(Image& mark, bool isOn);

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Image& _mark;
    bool _isOn = false;
};

} // namespace engine::ui
