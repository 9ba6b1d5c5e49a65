#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

/// An on/off switch whose knob slides along a track.
class ToggleButton final : public engine::Component, public engine::ui::ClickHandler {
public:
    struct Colors {
        engine::Color background;
        engine::Color knob;
    };
    struct Definition {
        /// Its pivot is at its left edge.
        engine::ui::Image& background;
        /// A child of the background.
        engine::ui::Image& knob;
        Colors enabled;
        Colors disabled;
        engine::Seconds animationDuration = 0.25F;
    };

    engine::Event<bool> OnValueChanged;

    explicit ToggleButton(const Definition& definition) : _looks(definition) {}

    bool Value() const { return _value; }
    /// With no event and no animation.
    void SetValue(bool value);
    void OnValueChange(bool value);
    void SwitchValue() { OnValueChange(!_value); }

    void OnActivate() override { SetValue(_value); }
    void OnPointerClick(const engine::ui::PointerEvent&) override { SwitchValue(); }

private:
    float KnobX() const;
    const Colors& CurrentColors() const { return _value ? _looks.enabled : _looks.disabled; }

    Definition _looks;
    bool _value = false;
};

} // namespace quillora::subscription
