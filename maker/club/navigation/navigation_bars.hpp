/*
 * Gives the shared bar its direction: each class names the axis along which the highlight glides,
 * the axis across which the thickness is measured, and the two places between which the holder
 * slides. The base calls these overrides from its update and when the selection changes. Neither
 * class keeps any animation state of its own.
 */
#pragma once

#include "engine/ui/canvas.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"

namespace quillora::subscription {

/// Along the bottom edge.
class SubscriptionPortraitNavigationBar final : public BaseNavigationBar {
public:
    explicit SubscriptionPortraitNavigationBar(Parts parts) : BaseNavigationBar(std::move(parts)) {}

private:
    // The offset serves both ends, with its sign turned: with 200, the holder travels 400, from
    // -200 to 200.
    engine::Vec2 AppearedAnchoredPos() const override { return {0, HiddenOffset()}; }
    engine::Vec2 DisappearedAnchoredPos() const override { return {0, -HiddenOffset()}; }
    void SetupTransition() override { SetupTransitionAlong(engine::ui::Horizontal); }
    void UpdateHolderSize() override { SetHolderSizeAcross(engine::ui::Vertical); }
    void SetMaskSizeBasedOnAnchors(float finalMaskHeight, float progress) override {
        SetMaskLengthAlong(engine::ui::Horizontal, finalMaskHeight, progress);
    }
    void SetMaskLeanPosition(float progress) override { SetMaskPositionAlong(engine::ui::Horizontal, progress); }
};

/// Along the right edge, clear of a notch there.
class SubscriptionLandscapeNavigationBar final : public BaseNavigationBar {
public:
    explicit SubscriptionLandscapeNavigationBar(Parts parts, engine::ui::Canvas* rootCanvas = nullptr)
        : BaseNavigationBar(std::move(parts)), rootCanvas(rootCanvas) {}

    void OnActivate() override {
        // The canvas is looked up on the first activation unless one was passed in. It has to be
        // known before the first update, which asks for the hidden position.
        if (!rootCanvas) {
            rootCanvas = GetNode().GetInParents<engine::ui::Canvas>();
        }
        BaseNavigationBar::OnActivate();
    }

private:
    engine::Vec2 AppearedAnchoredPos() const override { return {0, 0}; }
    engine::Vec2 DisappearedAnchoredPos() const override {
        // The notch adds to the distance: an offset of 330 and a notch of 40 hide the bar at 370.
        return {HiddenOffset() + SafeAreaHelper::RightNotchSize(rootCanvas), 0};
    }
    void SetupTransition() override { SetupTransitionAlong(engine::ui::Vertical); }
    void UpdateHolderSize() override { SetHolderSizeAcross(engine::ui::Horizontal); }
    void SetMaskSizeBasedOnAnchors(float finalMaskHeight, float progress) override {
        SetMaskLengthAlong(engine::ui::Vertical, finalMaskHeight, progress);
    }
    void SetMaskLeanPosition(float progress) override { SetMaskPositionAlong(engine::ui::Vertical, progress); }

    engine::ui::Canvas* rootCanvas;
};

} // namespace quillora::subscription
