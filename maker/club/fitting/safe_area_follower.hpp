#pragma once

#include "maker/club/fitting/safe_area_helper.hpp"

namespace quillora::subscription {

/// The base of components that lay their rectangle out when activated, and again whenever the safe area changes.
class SafeAreaFollower : public engine::ui::WithRect<> {
public:
    virtual void UpdateLayout() = 0;

    void OnActivate() override {
        SafeAreaHelper::OnSafeAreaChanged.Subscribe(this, &SafeAreaFollower::UpdateLayout);
        UpdateLayout();
    }
    void OnDeactivate() override { SafeAreaHelper::OnSafeAreaChanged.Unsubscribe(this); }
};

/// Moves its target (its own rectangle unless given) down, or up, by the top notch.
class ReactToTopNotch final : public SafeAreaFollower {
public:
    explicit ReactToTopNotch(bool down = true, engine::ui::RectTransform* target = nullptr)
        : target(target ? *target : GetRect()), down(down), initialAnchoredPosition(this->target.AnchoredPosition()) {}

    void UpdateLayout() override {
        const float notch = SafeAreaHelper::TopNotchSize();
        target.SetAnchoredPosition(initialAnchoredPosition + engine::Vec2(0, down ? -notch : notch));
    }

private:
    engine::ui::RectTransform& target;
    bool down;
    engine::Vec2 initialAnchoredPosition;
};

/// Moves its target (its own rectangle unless given) up, or down, by half the bottom notch.
class ReactToBottomNotch final : public SafeAreaFollower {
public:
    explicit ReactToBottomNotch(bool up = true, engine::ui::RectTransform* target = nullptr)
        : target(target ? *target : GetRect()), up(up), initialAnchoredPosition(this->target.AnchoredPosition()) {}

    void UpdateLayout() override {
        const float half = 0.5F * SafeAreaHelper::BottomNotchSize();
        target.SetAnchoredPosition(initialAnchoredPosition + engine::Vec2(0, up ? half : -half));
    }

private:
    engine::ui::RectTransform& target;
    bool up;
    engine::Vec2 initialAnchoredPosition;
};

} // namespace quillora::subscription
