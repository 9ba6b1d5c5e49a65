#pragma once

#include "engine/ui/rect_transform.hpp"
#include "maker/club/audio/subscription_audio_button.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// The audio switches, which slide in from the left while the panel is open with no tab shown.
class SubscriptionAudioButtonGroup final : public engine::ui::WithRect<> {
public:
    struct Size {
        DynamicSize width;
        DynamicSize height;
    };
    struct Parts {
        engine::ui::RectTransform& holder;
        DynamicSize hiddenHolderXPos;
        Size holderSize2Items;
        Size holderSize3Items;
        engine::Seconds openTime = 0.5F;
        engine::Seconds closeTime = 0.25F;
    };

    bool ShouldClose = true;

    explicit SubscriptionAudioButtonGroup(const Parts& parts);

    bool IsClosed() const { return _openCloseTimer <= 0; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    /// Flips the button's switch, then shows every button's state.
    void OnButtonClicked(SubscriptionAudioType type);
    void RefreshButtons();
    float HiddenX() const;
    void Slide(float progress);
    void FitToButtons();

    Parts _parts;
    std::vector<SubscriptionAudioButton*> _buttons;
    engine::Seconds _openCloseTimer = 0;
};

} // namespace quillora::subscription
