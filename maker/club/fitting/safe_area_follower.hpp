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

/// Moves its rectangle down (or up) by the top notch.
class ReactToTopNotch final : public SafeAreaFollower {
public:
    explicit ReactToTopNotch(bool down = true) : _share(down ? -1.0F : 1.0F) {}

    void UpdateLayout() override { GetRect().SetAnchoredY(_initialY + _share * SafeAreaHelper::TopNotchSize()); }

private:
    float _share;
    float _initialY = GetRect().AnchoredPosition().y;
};

/// Moves its rectangle up (or down) by half the bottom notch.
class ReactToBottomNotch final : public SafeAreaFollower {
public:
    explicit ReactToBottomNotch(bool up = true) : _share(up ? 0.5F : -0.5F) {}

    void UpdateLayout() override { GetRect().SetAnchoredY(_initialY + _share * SafeAreaHelper::BottomNotchSize()); }

private:
    float _share;
    float _initialY = GetRect().AnchoredPosition().y;
};

} // namespace quillora::subscription
