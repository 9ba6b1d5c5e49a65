#pragma once

#include "engine/tween/curve.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// What a tab button's layout sets, with the defaults of a button.
struct NavigationBarButtonParts {
    ContentTabType type;
    /// Scales, and slides out of the bar.
    engine::Node& scaler;
    /// Takes the offset of a selected button.
    engine::Node& holder;
    /// Pulses.
    engine::Node& button;
    engine::ui::LayoutElement& layoutElement;
    engine::ui::Text& text;
    engine::ui::Image* blurImage = nullptr;
    engine::Color mainTint = engine::colors::WHITE;
    bool playButton = false;
    engine::ui::Image* background = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::CanvasGroup* small = nullptr;
    engine::ui::CanvasGroup* big = nullptr;
    engine::Vec2 normalButtonSelectedOffset{0, -20};
    engine::Vec2 playButtonSelectedOffset{-31, -20};
    float narrowestNormalScale = 1;
    float widestNormalScale = 1.5F;
    float narrowestSelectedScale = 1.1F;
    float widestSelectedScale = 1.6F;
    float narrowestSelectedPlayScale = 1.8F;
    float widestSelectedPlayScale = 2.3F;
    engine::Curve pulsingCurve;
    engine::Seconds pulsingSpeed = 1;
    float pulsingIntensity = 1;
    /// This button can be marked as coming soon; it may do without the badge.
    bool comingSoon = false;
    engine::Color comingSoonBackgroundColor = engine::colors::WHITE;
    engine::Color comingSoonIconColor = engine::colors::WHITE;
    engine::ui::Image* comingSoonImage = nullptr;
};

/// One tab's button. The Play button has a small look and a big one that glows and pulses; the others trade the colours
/// of their disc and icon when selected. A change of selection runs every look from where it was captured to its new
/// target.
class SubscriptionNavigationBarButton final : public engine::ui::WithRect<>,
                                              public NavigationBarButtonParts,
                                              public engine::ui::PressHandler,
                                              public engine::ui::ClickHandler {
public:
    static constexpr engine::Color WHITE_TRANSPARENT_COLOR{1, 1, 1, 0};

    using Parts = NavigationBarButtonParts;

    engine::Event<SubscriptionNavigationBarButton&> OnClick;
    /// The outer box.
    engine::ui::RectTransform& root{GetRect()};

    explicit SubscriptionNavigationBarButton(Parts parts);

    ContentTabType Type() const { return type; }
    bool PlayButton() const { return playButton; }
    bool ComingSoon() const;

    /// From 0, pushed out of the bar, to 1, at rest.
    void SetShown(float shown);
    /// Takes the present looks as the start of a change of selection.
    void CaptureLooks();
    void UpdateLooks(float progress, bool selected);

    void OnActivate() override;
    void OnUpdate() override;
    void OnPointerDown(const engine::ui::PointerEvent&) override { isClicked = true; }
    void OnPointerUp(const engine::ui::PointerEvent&) override { isClicked = false; }
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    engine::ui::Axis Along() const;
    float SelectedScale() const;
    float SelectedPreferredSize() const;
    void UpdateColors(float progress, bool selected);
    void UpdateBadge();

    // The looks when the change of selection began.
    engine::Color lastComingSoonImageColor;
    engine::Color lastBackgroundColor;
    engine::Color lastIconColor;
    engine::Color lastTextColor;
    float lastLocalScale = 1;
    float lastPreferredHeight = 0;
    engine::Vec3 lastLocalPosition{0};
    float lastSmallAlpha = 1;

    bool allowPulsing = false;
    engine::Seconds pulsingTimer = 0;
    float pulsingTimerDecreaseVelocity = 0;
    bool isClicked = false;
};

} // namespace quillora::subscription
