#pragma once

#include "engine/ui/graphics/image.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

class SubscriptionNavigationBarButton;

/// The bar of tab buttons. It slides in with the panel, and a highlight glides to the selected button.
class BaseNavigationBar : public engine::Component {
public:
    struct Parts {
        /// The moving body; the buttons are below it.
        engine::ui::RectTransform& holder;
        /// The highlight.
        engine::ui::Image& mask;
        /// From the Play button's shape to that of the others.
        std::vector<engine::Sprite> maskSprites;
        DynamicSize normalButtonMaskHeight{185, 300};
        DynamicSize playButtonMaskHeight{300, 450};
        /// The bar's thickness.
        DynamicSize holderWidth{300, 193};
        DynamicSize hiddenHolderXPos;
        engine::Seconds transitionTime = 0.3F;
        engine::Seconds openCloseTimeBackground = 0.5F;
        engine::Seconds openCloseTimeTotal = 0.5F;
    };

    static inline engine::Event<> OnSizeChange;
    /// The bar's thickness; 0 until it has first opened.
    static float Size();

    engine::Event<ContentTabType> OnButtonClicked;
    bool ShouldClose = true;

    void SwitchToButton(ContentTabType type);
    /// From 0, hidden, to 1, shown.
    float OpenCloseTransition() const { return _openCloseTransition; }
    bool IsClosed() const { return _openCloseTimer <= 0; }
    float GetSizeY() const { return AppearedAnchoredPos().y; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

protected:
    BaseNavigationBar(Parts parts, engine::ui::Axis along);

    float HiddenOffset() const { return SubscriptionRoot::GetDynamicSize(_parts.hiddenHolderXPos); }
    virtual engine::Vec2 AppearedAnchoredPos() const = 0;
    virtual engine::Vec2 DisappearedAnchoredPos() const = 0;

private:
    static void SetSize(float size);

    void UpdateOpenClose();
    void UpdateSelection();
    void UpdateMask(float progress);
    void UpdateHolderSize();
    void SetupTransition();

    Parts _parts;
    engine::ui::Axis _along;
    std::vector<SubscriptionNavigationBarButton*> _buttons;
    SubscriptionNavigationBarButton* _selected = nullptr;
    engine::Seconds _transitionTimer = 0;
    engine::Seconds _openCloseTimer = 0;
    float _openCloseTransition = 0;
    float _startingMaskLength = 0;
    float _startingMaskPosition = 0;
    /// The highlight has reached the shape of a normal button.
    bool _basicButtonTransitionFinised = false;
};

} // namespace quillora::subscription
