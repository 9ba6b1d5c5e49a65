#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"

namespace quillora::subscription {

class ClickScaleAnimation;

ENGINE_ENUM(SubscriptionAudioType, Sound, Music, Vibrations);

/// Flips one of the user's saved switches. The vibration button is only there while the device offers that.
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

    explicit SubscriptionAudioButton(Parts parts);

    /// From 0, three widths to the left, to 1, in its place.
    void SetShown(float progress);

    void OnActivate() override { ShowState(); }
    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;

private:
    void ShowState();

    Parts _parts;
};

} // namespace quillora::subscription
