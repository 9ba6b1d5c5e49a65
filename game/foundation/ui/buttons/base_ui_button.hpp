#pragma once

#include "engine/ui/widgets/button.hpp"

namespace lumbrook {

/// The game's button: it squeezes under the finger, springs back, and can pulsate for attention. Add it to the node
/// of an engine button whose pivot is in its middle. Overrides of its hooks call it first.
class BaseUIButton : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr engine::Seconds TOUCH_ANIMATION_TIME = 0.35f;
    static constexpr float TOUCH_ANIMATION_SCALE = 0.8f;
    static constexpr float PULSATE_SCALE = 1.1f;
    /// Half of a single pulse.
    static constexpr engine::Seconds PULSATE_ANIMATION_TIME = 0.2f;

    engine::Event<> Clicked;
    /// These two are raised whether or not it is interactable.
    engine::Event<> PressedDown;
    engine::Event<> PressedUp;

    /// With `callOnClickWhileHolding`, holding it for two seconds clicks it.
    explicit BaseUIButton(bool callOnClickWhileHolding = false);

    engine::ui::Button& EngineButton() const { return _button; }
    engine::ui::RectTransform& Rect() const { return _button.GetRect(); }
    engine::ui::Image& Image() const { return *_button.GetImage(); }
    bool Interactable() const { return _button.IsInteractable(); }
    void SetInteractable(bool interactable) { _button.SetInteractable(interactable); }
    const engine::ui::ButtonColors& Colors() const { return _button.Colors(); }

    /// `time` is that of one way. A press stops it.
    void PlayPulsateAnimation(engine::Seconds delay, engine::Seconds time, bool isLooping);
    void StopPulsateAnimation(bool resetToInitialScale);

    void OnPointerDown(const engine::ui::PointerEvent& event) final;
    void OnPointerUp(const engine::ui::PointerEvent& event) final;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    /// The engine button's node, which is what squeezes and pulsates.
    engine::Node& Transform() const { return _button.GetNode(); }
    /// What it springs back to; unless set, the scale that it has when it is created.
    void SetRestScale(engine::Vec3 scale) { _initialScale = scale; }
    /// The base allows one click for each press that began here, until it has sprung back.
    virtual bool CanClick() const { return _isPressing; }

private:
    void Release();
    void OnClick();
    void DropPressedLook();
    engine::Routine ClickAfterHolding();

    engine::ui::Button& _button;
    bool _callOnClickWhileHolding;
    bool _isPressing = false;
    engine::Vec3 _initialScale{1};
    engine::RoutineHandle _holdRoutine;
    engine::SubscriptionId _clickSubscription = engine::SubscriptionId::None;
    /// How long a hold lasts before it clicks by itself.
    engine::Seconds _pressTimeToCallOnClick = 2;
};

} // namespace lumbrook
