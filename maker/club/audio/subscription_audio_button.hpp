#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"

namespace quillora {
class IndicatorController;
}

namespace quillora::subscription {

class ClickScaleAnimation;

ENGINE_ENUM(SubscriptionAudioType, Sound, Music, Vibrations);

/// Shows one of the user's saved switches; its group flips it. The vibration button is only there while the device
/// offers that.
class SubscriptionAudioButton final : public engine::ui::WithRect<>, public engine::ui::PressHandler {
public:
    struct Parts {
        SubscriptionAudioType type;
        engine::ui::RectTransform& holder;
        engine::ui::Image& image;
        engine::Sprite enabledSprite;
        engine::Sprite disabledSprite;
        ClickScaleAnimation& clickScaleAnimation;
    };

    /// Raised when the button is let go, before its click sounds.
    engine::Event<SubscriptionAudioType> OnClick;

    explicit SubscriptionAudioButton(Parts parts);

    SubscriptionAudioType Type() const { return type; }
    /// The sprite of its switch's state.
    void ShowState();

    /// From 0, three widths to the left, to 1, in its place.
    void SetShown(float progress);

    void OnActivate() override { ShowState(); }
    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;

private:
    SubscriptionAudioType type;
    engine::ui::RectTransform& root = GetRect();
    engine::ui::RectTransform& holder;
    engine::ui::Image& image;
    engine::Sprite enabledSprite;
    engine::Sprite disabledSprite;
    ClickScaleAnimation& clickScaleAnimation;
};

/// The saved switch that a button of this type shows.
IndicatorController& SwitchOf(SubscriptionAudioType type);

} // namespace quillora::subscription
