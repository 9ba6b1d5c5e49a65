#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

/// What the layout sets on a `ToggleButton`.
struct ToggleButtonParts {
    /// Its pivot is at its left edge.
    engine::ui::Image& background;
    /// A child of the background.
    engine::ui::Image& knob;
    engine::Color enabledColorBackground;
    engine::Color disabledColorBackground;
    engine::Color enabledColorKnob;
    engine::Color disabledColorKnob;
    engine::Seconds animationDuration = 0.25F;
};

/// An on/off switch whose knob slides along a track.
class ToggleButton final : public engine::Component, public engine::ui::ClickHandler, public ToggleButtonParts {
public:
    using Definition = ToggleButtonParts;

    engine::Event<bool> OnValueChanged;

    explicit ToggleButton(const Definition& definition) : ToggleButtonParts(definition) {}

    bool Value() const { return value; }
    /// With no event and no animation. It also shows the state at once: a switch is enabled before whoever writes its
    /// state on enabling, and would otherwise show the state it had before.
    void SetValue(bool value);
    void OnValueChange(bool value);
    void SwitchValue() { OnValueChange(!value); }

    /// Measures the knob's two places on the track, and shows the state at once.
    void OnActivate() override;
    void OnPointerClick(const engine::ui::PointerEvent&) override { SwitchValue(); }

private:
    float KnobX() const { return value ? enabledX : disabledX; }
    engine::Color KnobColor() const { return value ? enabledColorKnob : disabledColorKnob; }
    engine::Color BackgroundColor() const { return value ? enabledColorBackground : disabledColorBackground; }

    bool value = false;
    float enabledX = 0;
    float disabledX = 0;
};

} // namespace quillora::subscription
