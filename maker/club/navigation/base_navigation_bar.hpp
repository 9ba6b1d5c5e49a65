#pragma once

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

class SubscriptionNavigationBarButton;

/// What a bar's layout sets, with the defaults of a bar.
struct NavigationBarParts {
    /// The moving body; the buttons are below it.
    engine::ui::RectTransform& holder;
    /// The highlight.
    engine::ui::Image& mask;
    /// The parent of the buttons.
    engine::ui::CanvasGroup& buttonGroup;
    /// From the Play button's shape to that of the others.
    std::vector<engine::Sprite> maskSprites;
    engine::Seconds transitionTime = 0.3F;
    float normalButtonMaskHeight_narrow = 185;
    float normalButtonMaskHeight_wide = 300;
    float playButtonMaskHeight_narrow = 300;
    float playButtonMaskHeight_wide = 450;
    /// The bar's thickness.
    float holderWidth_narrow = 300;
    float holderWidth_wide = 193;
    float hiddenHolderXPos_narrow = 0;
    float hiddenHolderXPos_wide = 0;
    engine::Seconds openCloseTimeBackground = 0.5F;
    engine::Seconds openCloseTimeTotal = 0.5F;
};

/// The bar of tab buttons. It slides in with the panel, and a highlight glides to the selected button. A bar lies
/// along one edge; what depends on that edge is its own.
class BaseNavigationBar : public engine::Component, public NavigationBarParts {
public:
    using Parts = NavigationBarParts;

    static inline engine::Event<> OnSizeChange;
    /// The bar's thickness; 0 until it has first opened.
    static float Size();
    /// Raises `OnSizeChange` only when the thickness changed.
    static void SetSize(float value);

    engine::Event<ContentTabType> OnButtonClicked;
    bool ShouldClose = true;

    void SwitchToButton(ContentTabType type);
    /// From 0, hidden, to 1, shown.
    float OpenCloseTransition() const { return openCloseTransition; }
    bool IsClosed() const { return openCloseTimer <= 0; }
    float GetSizeY() const { return AppearedAnchoredPos().y; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

protected:
    explicit BaseNavigationBar(Parts parts);

    virtual engine::Vec2 AppearedAnchoredPos() const = 0;
    virtual engine::Vec2 DisappearedAnchoredPos() const = 0;
    virtual void SetupTransition() = 0;
    virtual void UpdateHolderSize() = 0;
    virtual void SetMaskSizeBasedOnAnchors(float finalMaskHeight, float progress) = 0;
    virtual void SetMaskLeanPosition(float progress) = 0;

    // What the two bars share, along their own axis.
    float HiddenOffset() const;
    void SetupTransitionAlong(engine::ui::Axis along);
    /// The thickness is the holder's size across the bar.
    void SetHolderSizeAcross(engine::ui::Axis across);
    void SetMaskLengthAlong(engine::ui::Axis along, float finalMaskHeight, float progress);
    void SetMaskPositionAlong(engine::ui::Axis along, float progress);

private:
    void UpdateOpenClose();
    void UpdateSelection();
    void UpdateMaskFrame(float progress);

    std::vector<SubscriptionNavigationBarButton*> buttons;
    SubscriptionNavigationBarButton* selected = nullptr;
    /// The highlight has reached the shape of a normal button.
    bool basicButtonTransitionFinised = false;
    engine::Seconds transitionTimer = 0;
    engine::Seconds openCloseTimer = 0;
    float openCloseTransition = 0;
    /// The highlight's length and world position along the bar when the change of selection began.
    float startingMaskHeight = 0;
    float startingMaskPositionY = 0;
};

} // namespace quillora::subscription
