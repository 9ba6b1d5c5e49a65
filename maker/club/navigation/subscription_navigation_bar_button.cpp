#include "maker/club/navigation/subscription_navigation_bar_button.hpp"

#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {
namespace {

using engine::Lerp;
using engine::colors::WHITE;

/// How far a hidden button stands out of its place, as a share of the bar's thickness.
constexpr float HIDDEN_SHARE = 0.69F;
// The extra length along the bar that a selected button takes.
constexpr float SELECTED_ROOM = 25;
constexpr float LANDSCAPE_PLAY_ROOM = 115;
constexpr DynamicSize PORTRAIT_PLAY_ROOM{146, 220};

} // namespace

SubscriptionNavigationBarButton::SubscriptionNavigationBarButton(Parts parts) : _parts(std::move(parts)) {
    SubscriptionDataConfig::onLoad.Subscribe(this, &SubscriptionNavigationBarButton::UpdateBadge);
}

bool SubscriptionNavigationBarButton::ComingSoon() const {
    const auto& settings = SubscriptionDataConfig::settings;
    return _parts.comingSoon && !(settings && settings->quilljam_enabled);
}

void SubscriptionNavigationBarButton::SetShown(float shown) {
    const engine::Vec2 hidden =
        SubscriptionRoot::PortraitMode() ? engine::Vec2(0, -GetRect().Height()) : engine::Vec2(GetRect().Width(), 0);
    _parts.scaler.SetLocalPosition({hidden * HIDDEN_SHARE * (1 - shown), 0});
}

void SubscriptionNavigationBarButton::UpdateLooks(float progress, bool selected) {
    _shown = Lerp(_start, selected ? 1 : 0, progress);
    _allowPulsing = selected && progress >= 1;

    const bool portrait = SubscriptionRoot::PortraitMode();
    const float playRoom = portrait ? SubscriptionRoot::GetDynamicSize(PORTRAIT_PLAY_ROOM) : LANDSCAPE_PLAY_ROOM;
    _parts.layoutElement.SetPreferred(portrait ? engine::ui::Horizontal : engine::ui::Vertical,
                                      _shown * (PlayButton() ? playRoom : SELECTED_ROOM));
    _parts.scaler.SetLocalScale(Lerp(SubscriptionRoot::GetDynamicSize(_parts.normalScale),
                                     SubscriptionRoot::GetDynamicSize(_parts.selectedScale), _shown));
    _parts.holder.SetLocalPosition({_parts.selectedOffset * _shown, 0});
    ShowColors(_shown);
}

void SubscriptionNavigationBarButton::OnActivate() {
    _parts.button.SetLocalScale(1);
    _pulsingTimer = _pulsingVelocity = 0;
    _allowPulsing = _isClicked = false;
    UpdateBadge();
}

void SubscriptionNavigationBarButton::OnUpdate() {
    if (!PlayButton()) {
        return;
    }
    const engine::Seconds delta = engine::Time::Delta();
    const engine::Seconds period = _parts.pulsingSpeed;
    if (!_allowPulsing) {
        _pulsingTimer = engine::SmoothDamp(_pulsingTimer, 0, _pulsingVelocity, 0.1F, delta);
    } else if (_isClicked) {
        _pulsingTimer = engine::SmoothDamp(_pulsingTimer, period / 2, _pulsingVelocity, 0.05F, delta);
    } else {
        _pulsingTimer = std::fmod(_pulsingTimer + delta, period);
    }
    _parts.button.SetLocalScale(1 + _parts.pulsingIntensity * _parts.pulsingCurve.Evaluate(_pulsingTimer / period));
}

void SubscriptionNavigationBarButton::OnPointerClick(const engine::ui::PointerEvent&) {
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    OnClick.Raise(*this);
}

void SubscriptionNavigationBarButton::ShowColors(float selection) {
    _parts.text.SetAlpha(1 - selection);
    if (PlayButton()) {
        _parts.small->SetAlpha(1 - selection);
        _parts.big->SetAlpha(selection);
        _parts.blurImage->SetAlpha(selection);
        return;
    }
    const bool marked = ComingSoon();
    _parts.background->SetColor(Lerp(marked ? _parts.comingSoonBackgroundColor : WHITE, _parts.mainTint, selection));
    _parts.icon->SetColor(Lerp(marked ? _parts.comingSoonIconColor : _parts.mainTint, WHITE, selection));
    if (marked && _parts.comingSoonImage) {
        _parts.comingSoonImage->SetAlpha(1 - selection);
    }
}

void SubscriptionNavigationBarButton::UpdateBadge() {
    if (_parts.comingSoonImage) {
        _parts.comingSoonImage->GetNode().SetActive(ComingSoon());
    }
}

} // namespace quillora::subscription
