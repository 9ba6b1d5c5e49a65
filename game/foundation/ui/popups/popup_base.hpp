#pragma once

#include "engine/ui/rect_transform.hpp"
#include "game/foundation/ui/ui_element.hpp"

#include <vector>

namespace engine::ui {
class Button;
}

namespace lumbrook {

class BaseUIButton;

/// A dialog that pops open and shrinks away; its node is inactive while it is closed. It never closes itself, but asks
/// its manager to. Overrides call the base.
class PopupBase : public engine::Component {
public:
    static constexpr float SCALE_OVERRIDE_PRECISION = 0.05f;
    static constexpr engine::Seconds OPEN_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds CLOSE_ANIMATION_TIME = 0.35f;
    static constexpr engine::Seconds BUTTON_PULSATE_TIME = 0.75f;

    /// The popup's scale on screens up to about this aspect. Of several that apply, the last wins.
    struct ScaleOverride {
        float aspectRatio = 0;
        float popupScale = 1;
    };

    struct Definition {
        UIElement type = UIElement::ShopPopup;
        /// The part that the animations scale.
        engine::Node* scalableRect = nullptr;
        engine::ui::Button* closeButton = nullptr;
        /// How dark the screen gets behind it.
        float fadeAlpha = 0.5f;
        std::vector<ScaleOverride> scaleOverrides{};
    };

    /// Its wish to be closed: its type, and whether the close button was pressed.
    engine::Event<UIElement, bool> PopupClosed;

    /// Deactivates the node.
    explicit PopupBase(Definition definition);

    UIElement Type() const { return _popup.type; }
    engine::ui::RectTransform& Rect() const { return _baseRect; }
    float FadeAlpha() const { return _popup.fadeAlpha; }
    /// True until the close animation has ended.
    bool IsOpen() const;
    /// Whether it offers a coin price in place of an ad.
    virtual bool IsFallbackEnabled() const { return false; }
    virtual bool IsAvailableToOpen() const { return true; }

    virtual void Open();
    virtual void Close();
    void UpdateScaleOnAspect(float cameraAspect);
    void ToggleCloseButton(bool isEnabled);

protected:
    /// The close button is listened to only while the popup is up. Overrides call these first.
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void OnOpenAnimationCompleted();
    virtual void OnCloseAnimationCompleted();
    void OnPopupClosedEvent(bool hasPressedCloseButton);

    static void EnableButton(BaseUIButton& button, bool playPulsateAnimation);
    static void DisableButton(BaseUIButton& button, bool isHidden);

private:
    Definition _popup;
    engine::ui::RectTransform& _baseRect;
    float _initialScale = 1;
    engine::SubscriptionId _closeClick = engine::SubscriptionId::None;
};

} // namespace lumbrook
