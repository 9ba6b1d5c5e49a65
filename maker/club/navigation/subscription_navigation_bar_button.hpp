#pragma once

#include "engine/tween/curve.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// One tab's button. The Play button has a small look and a big one that glows and pulses; the others trade the colours
/// of their disc and icon when selected.
class SubscriptionNavigationBarButton final : public engine::ui::WithRect<>,
                                              public engine::ui::PressHandler,
                                              public engine::ui::ClickHandler {
public:
    struct Parts {
        ContentTabType type;
        /// Scales, and slides out of the bar.
        engine::Node& scaler;
        /// Takes the offset of a selected button.
        engine::Node& holder;
        /// Pulses.
        engine::Node& button;
        engine::ui::LayoutElement& layoutElement;
        engine::ui::Text& text;
        engine::Vec2 selectedOffset{0, -20};
        DynamicSize normalScale{1, 1.5F};
        DynamicSize selectedScale{1.1F, 1.6F};

        // The Play button's.
        engine::ui::CanvasGroup* small = nullptr;
        engine::ui::CanvasGroup* big = nullptr;
        engine::ui::Image* blurImage = nullptr;
        engine::Curve pulsingCurve;
        engine::Seconds pulsingSpeed = 1;
        float pulsingIntensity = 1;

        // The others'.
        engine::ui::Image* background = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::Color mainTint;
        /// This button can be marked as coming soon; it may do without the badge.
        bool comingSoon = false;
        engine::ui::Image* comingSoonImage = nullptr;
        engine::Color comingSoonBackgroundColor;
        engine::Color comingSoonIconColor;
    };

    engine::Event<SubscriptionNavigationBarButton&> OnClick;

    explicit SubscriptionNavigationBarButton(Parts parts);

    ContentTabType Type() const { return _parts.type; }
    bool PlayButton() const { return Type() == ContentTabType::Play; }
    bool ComingSoon() const;

    /// From 0, pushed out of the bar, to 1, at rest.
    void SetShown(float shown);
    /// Takes the present looks as the start of a change of selection.
    void CaptureLooks() { _start = _shown; }
    void UpdateLooks(float progress, bool selected);

    void OnActivate() override;
    void OnUpdate() override;
    void OnPointerDown(const engine::ui::PointerEvent&) override { _isClicked = true; }
    void OnPointerUp(const engine::ui::PointerEvent&) override { _isClicked = false; }
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    void ShowColors(float selection);
    void UpdateBadge();

    Parts _parts;
    /// Every look lies between that of an idle button, 0, and that of a selected one, 1.
    float _shown = 0;
    float _start = 0;
    engine::Seconds _pulsingTimer = 0;
    float _pulsingVelocity = 0;
    bool _allowPulsing = false;
    bool _isClicked = false;
};

} // namespace quillora::subscription
