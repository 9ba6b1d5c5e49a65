#pragma once

#include "engine/ui/rect_transform.hpp"
#include "maker/club/audio/subscription_audio_button.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {

/// The audio switches, which slide in from the left while the panel is open with no tab shown.
class SubscriptionAudioButtonGroup final : public engine::ui::WithRect<> {
public:
    struct Parts {
        engine::ui::RectTransform& holder;
        float hiddenHolderXPos_narrow = 0;
        float hiddenHolderXPos_wide = 0;
        /// The group's size with two and with three buttons shown, on a narrow and on a wide screen.
        engine::Vec2 holderSize2Items_narrow{0};
        engine::Vec2 holderSize2Items_wide{0};
        engine::Vec2 holderSize3Items_narrow{0};
        engine::Vec2 holderSize3Items_wide{0};
        engine::Seconds openTime = 0.5F;
        engine::Seconds closeTime = 0.25F;
    };

    bool ShouldClose = true;

    explicit SubscriptionAudioButtonGroup(const Parts& parts);

    bool IsClosed() const { return openCloseTimer <= 0; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    /// Flips the button's switch, then shows every button's state.
    void OnButtonClicked(SubscriptionAudioType type);
    void RefreshButtons();
    /// Slides and sizes the group by its timer.
    void UpdateOpenClose();
    float HiddenX() const;
    void Slide(float progress);
    void FitToButtons();

    engine::ui::RectTransform& root = GetRect();
    engine::ui::RectTransform& holder;
    float hiddenHolderXPos_narrow;
    float hiddenHolderXPos_wide;
    engine::Vec2 holderSize2Items_narrow;
    engine::Vec2 holderSize2Items_wide;
    engine::Vec2 holderSize3Items_narrow;
    engine::Vec2 holderSize3Items_wide;
    engine::Seconds openTime;
    engine::Seconds closeTime;
    std::vector<SubscriptionAudioButton*> buttons;
    engine::Seconds openCloseTimer = 0;
    /// From 0, hidden, to 1, shown.
    float openCloseTransition = 0;
};

} // namespace quillora::subscription
