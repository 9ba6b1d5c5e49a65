/*
 * Draws one button of the bar as a blend between captured looks and those of its new state. The
 * bar calls `CaptureLooks` once when the selection changes, then `UpdateLooks` on each frame with
 * a progress shared by all its buttons, and `SetShown` while it opens or closes. The pulse of the
 * Play button is the one movement that the button times itself, and it waits until the blend is
 * complete.
 */
#include "maker/club/navigation/subscription_navigation_bar_button.hpp"

#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {
namespace {

using engine::Lerp;
using engine::colors::WHITE;

/// How far a hidden button stands out of its place, as a share of its size across the bar.
constexpr float HIDDEN_SHARE = 0.69F;
// The extra length along the bar that a selected button takes.
constexpr float SELECTED_ROOM = 25;
constexpr float LANDSCAPE_PLAY_ROOM = 115;
constexpr float PORTRAIT_PLAY_ROOM_NARROW = 146;
constexpr float PORTRAIT_PLAY_ROOM_WIDE = 220;
constexpr engine::Seconds HELD_SMOOTHING = 0.05F;
// Applies whenever pulsing is off, not when a press ends; after a press the pulse simply runs on.
constexpr engine::Seconds RELEASED_SMOOTHING = 0.1F;

} // namespace

SubscriptionNavigationBarButton::SubscriptionNavigationBarButton(Parts parts)
    : NavigationBarButtonParts(std::move(parts)) {
    // The settings can arrive after the button is built, so the badge is checked again on each
    // load.
    SubscriptionDataConfig::onLoad.Subscribe(this, &SubscriptionNavigationBarButton::UpdateBadge);
}

bool SubscriptionNavigationBarButton::ComingSoon() const {
    const auto& settings = SubscriptionDataConfig::settings;
    // Until the settings are loaded, a tab marked as coming soon stays so.
    return comingSoon && !(settings && settings->quilljam_enabled);
}

engine::ui::Axis SubscriptionNavigationBarButton::Along() const {
    return SubscriptionRoot::PortraitMode() ? engine::ui::Horizontal : engine::ui::Vertical;
}

void SubscriptionNavigationBarButton::SetShown(float shown) {
    engine::Vec3 position = scaler.LocalPosition();
    if (SubscriptionRoot::PortraitMode()) {
        // Hidden means below its place in portrait and to the right of it in landscape. For a
        // height of 200, 0 gives -138 and 0.5 gives -69. The blend is unclamped so that a pop can
        // overshoot: 1.1 gives 13.8 above.
        position.y = -engine::LerpUnclamped(HIDDEN_SHARE * GetRect().Height(), 0, shown);
    } else {
        position.x = engine::LerpUnclamped(HIDDEN_SHARE * GetRect().Width(), 0, shown);
    }
    scaler.SetLocalPosition(position);
}

void SubscriptionNavigationBarButton::CaptureLooks() {
    lastTextColor = text.GetColor();
    // A layout element without a preferred length counts as 0, which is also the target of an
    // unselected button.
    lastPreferredHeight = layoutElement.Preferred(Along()).value_or(0);
    lastLocalScale = scaler.LocalScale().x;
    lastLocalPosition = holder.LocalPosition();
    // Play has no background or icon, and the tabs have no small face, so each kind may touch only
    // its own parts. The big face needs no capture: its alpha is taken as 1 less that of the small
    // one.
    if (PlayButton()) {
        lastSmallAlpha = small->Alpha();
    } else {
        lastBackgroundColor = background->GetColor();
        lastIconColor = icon->GetColor();
    }
    if (ComingSoon() && comingSoonImage) {
        lastComingSoonImageColor = comingSoonImage->GetColor();
    }
}

float SubscriptionNavigationBarButton::SelectedScale() const {
    return PlayButton() ? SubscriptionRoot::GetDynamicSize(narrowestSelectedPlayScale, widestSelectedPlayScale)
                        : SubscriptionRoot::GetDynamicSize(narrowestSelectedScale, widestSelectedScale);
}

float SubscriptionNavigationBarButton::SelectedPreferredSize() const {
    if (!PlayButton()) {
        return SELECTED_ROOM;
    }
    return SubscriptionRoot::PortraitMode()
               ? SubscriptionRoot::GetDynamicSize(PORTRAIT_PLAY_ROOM_NARROW, PORTRAIT_PLAY_ROOM_WIDE)
               : LANDSCAPE_PLAY_ROOM;
}

void SubscriptionNavigationBarButton::UpdateLooks(float progress, bool selected) {
    const float normalScale = SubscriptionRoot::GetDynamicSize(narrowestNormalScale, widestNormalScale);
    scaler.SetLocalScale(Lerp(lastLocalScale, selected ? SelectedScale() : normalScale, progress));
    // The room is given up by the neighbours bit by bit: from 0 towards 25, progress 0.4 asks for
    // 10.
    layoutElement.SetPreferred(Along(), Lerp(lastPreferredHeight, selected ? SelectedPreferredSize() : 0, progress));
    const engine::Vec2 offset = PlayButton() ? playButtonSelectedOffset : normalButtonSelectedOffset;
    holder.SetLocalPosition(Lerp(lastLocalPosition, selected ? engine::Vec3(offset, 0) : engine::Vec3(0), progress));
    // Has to follow the scaling above, because the glow copies the scaler's scale of this frame.
    UpdateColors(progress, selected);
    allowPulsing = selected && progress >= 1;
}

void SubscriptionNavigationBarButton::UpdateColors(float progress, bool selected) {
    // The label of the selected button fades out, and comes back when the selection leaves.
    text.SetColor(Lerp(lastTextColor, selected ? WHITE_TRANSPARENT_COLOR : WHITE, progress));
    if (PlayButton()) {
        // Going to Play from a small alpha of 1, progress 0.25 gives 0.75 for the small face and
        // 0.25 for the big one; the glow follows the big one.
        small->SetAlpha(Lerp(lastSmallAlpha, selected ? 0 : 1, progress));
        big->SetAlpha(Lerp(1 - lastSmallAlpha, selected ? 1 : 0, progress));
        blurImage->GetNode().SetLocalScale(scaler.LocalScale());
        blurImage->SetColor(Lerp(WHITE_TRANSPARENT_COLOR, WHITE, big->Alpha()));
        return;
    }
    // The muted colours are for the unselected state only; once selected, the tab looks like the
    // others and its badge fades.
    const bool marked = ComingSoon();
    background->SetColor(Lerp(lastBackgroundColor,
                              selected ? mainTint
                              : marked ? comingSoonBackgroundColor
                                       : WHITE,
                              progress));
    icon->SetColor(Lerp(lastIconColor, selected ? WHITE : marked ? comingSoonIconColor : mainTint, progress));
    if (marked && comingSoonImage) {
        comingSoonImage->SetColor(Lerp(lastComingSoonImageColor, selected ? WHITE_TRANSPARENT_COLOR : WHITE, progress));
    }
}

void SubscriptionNavigationBarButton::OnActivate() {
    button.SetLocalScale(1);
    // Clears what was left from the last time, so the face starts at rest. `UpdateLooks` allows
    // the pulse again.
    pulsingTimer = pulsingTimerDecreaseVelocity = 0;
    allowPulsing = isClicked = false;
    UpdateBadge();
}

void SubscriptionNavigationBarButton::OnUpdate() {
    const engine::Seconds delta = engine::Time::Delta();
    const engine::Seconds period = pulsingSpeed;
    if (!allowPulsing || !PlayButton()) {
        pulsingTimer = engine::SmoothDamp(pulsingTimer, 0, pulsingTimerDecreaseVelocity, RELEASED_SMOOTHING, delta);
    } else if (isClicked) {
        pulsingTimer =
            engine::SmoothDamp(pulsingTimer, period * 0.5F, pulsingTimerDecreaseVelocity, HELD_SMOOTHING, delta);
    } else {
        pulsingTimer += delta;
    }
    if (pulsingTimer >= period) {
        // Subtracting keeps the remainder, so the rhythm does not drift: 1.21 of a 1.2 second
        // period goes on at 0.01.
        pulsingTimer -= period;
    }
    button.SetLocalScale(1 + pulsingIntensity * pulsingCurve.Evaluate(pulsingTimer / period));
}

void SubscriptionNavigationBarButton::OnPointerClick(const engine::ui::PointerEvent&) {
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    OnClick.Raise(*this);
}

void SubscriptionNavigationBarButton::UpdateBadge() {
    // Only a tab built with a badge has this image; for the others there is nothing to do.
    if (comingSoonImage) {
        comingSoonImage->GetNode().SetActive(ComingSoon());
    }
}

} // namespace quillora::subscription
