#pragma once

#include "engine/ui/canvas.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/navigation/base_navigation_bar.hpp"

namespace quillora::subscription {

/// Along the bottom edge.
class SubscriptionPortraitNavigationBar final : public BaseNavigationBar {
public:
    explicit SubscriptionPortraitNavigationBar(Parts parts)
        : BaseNavigationBar(std::move(parts), engine::ui::Horizontal) {}

private:
    engine::Vec2 AppearedAnchoredPos() const override { return {0, HiddenOffset()}; }
    engine::Vec2 DisappearedAnchoredPos() const override { return {0, -HiddenOffset()}; }
};

/// Along the right edge.
class SubscriptionLandscapeNavigationBar final : public BaseNavigationBar {
public:
    explicit SubscriptionLandscapeNavigationBar(Parts parts)
        : BaseNavigationBar(std::move(parts), engine::ui::Vertical) {}

private:
    engine::Vec2 AppearedAnchoredPos() const override { return {0, 0}; }
    engine::Vec2 DisappearedAnchoredPos() const override {
        return {HiddenOffset() + SafeAreaHelper::RightNotchSize(GetNode().GetInParents<engine::ui::Canvas>()), 0};
    }
};

} // namespace quillora::subscription
