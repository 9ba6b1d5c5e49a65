/*
 * Runs a popup whose reward is earned by a rewarded ad or bought with coins. Its owner sets the
 * product checker and the fallback first, as `IsAvailableToOpen` and `Open` depend on both. `Open`
 * enables one of the two buttons, with the ad taking precedence, and both ways end in
 * `ActivateReward`, which announces the reward and asks for the popup to be closed.
 */
#include "game/foundation/ui/popups/ad_popup_base.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"
#include "game/foundation/ui/global_message.hpp"
#include "maker/base/ads/ad_services.hpp"

namespace lumbrook {
namespace {

using quillora::AdServices;

/// A press stops a button's pulsation.
engine::SubscriptionId PulsateAgainAfterPress(BaseUIButton& button) {
    // The button itself is the subscriber here, not the popup, so the returned id is what the
    // popup keeps to end the subscription.
    return button.PressedUp.Subscribe(button, [&button] {
        if (button.GetNode().IsActiveSelf()) {
            button.PlayPulsateAnimation(0, PopupBase::BUTTON_PULSATE_TIME, true);
        }
    });
}

} // namespace

AdPopupBase::AdPopupBase(const Definition& definition) : PopupBase(definition.popup), _parts(definition) {}

void AdPopupBase::OnActivate() {
    PopupBase::OnActivate();
    BaseUIButton& ad = *_parts.adButton;
    _buttonSubscriptions = {{&ad.Clicked, ad.Clicked.Subscribe(this, &AdPopupBase::ShowRewardedAd)},
                            {&ad.PressedUp, PulsateAgainAfterPress(ad)}};
    if (BaseUIButton* fallback = _parts.fallbackButton) {
        _buttonSubscriptions.emplace_back(&fallback->Clicked,
                                          fallback->Clicked.Subscribe(this, &AdPopupBase::ActivateFallbackEvent));
        _buttonSubscriptions.emplace_back(&fallback->PressedUp, PulsateAgainAfterPress(*fallback));
    }
}

void AdPopupBase::OnDeactivate() {
    PopupBase::OnDeactivate();
    // The list is emptied as it is taken, so a second deactivation finds nothing to unsubscribe.
    for (const auto& [event, id] : std::exchange(_buttonSubscriptions, {})) {
        event->Unsubscribe(id);
    }
}

void AdPopupBase::SetTitleText(std::string_view text) {
    _parts.title->SetText(text);
}

void AdPopupBase::SetFallbackEnabled(bool isEnabled, int price) {
    // Without a fallback button the flag stays off whatever the caller asks, and `Open` and
    // `Close` rely on that when they use the button unchecked.
    _isFallbackEnabled = isEnabled && _parts.fallbackButton;
    _price = price;
    if (_parts.priceLabel) {
        _parts.priceLabel->SetText(std::to_string(price));
    }
}

// Until a product checker is set, ads count as unavailable.
bool AdPopupBase::IsAdAvailable() const {
    return _productChecker && !_productChecker->IsNoAdsEnabled() && AdServices::CanShowAd(LocationKeyword(), true);
}

// With no ad to show and a price of 50, a balance of 50 is enough and 49 is not.
bool AdPopupBase::IsAvailableToOpen() const {
    return IsAdAvailable() || (_isFallbackEnabled && PlayerData().Coins() >= _price);
}

void AdPopupBase::Open() {
    PopupBase::Open();
    if (IsAdAvailable()) {
        EnableButton(*_parts.adButton, true);
        if (_isFallbackEnabled) {
            DisableButton(*_parts.fallbackButton, true);
        }
    } else if (_isFallbackEnabled) {
        EnableButton(*_parts.fallbackButton, true);
        DisableButton(*_parts.adButton, true);
    } else {
        engine::Log::Error("Ad popup reward fallback data is not correctly set up!");
    }
}

void AdPopupBase::Close() {
    DisableButton(*_parts.adButton, false);
    if (_isFallbackEnabled) {
        DisableButton(*_parts.fallbackButton, false);
    }
    PopupBase::Close();
}

void AdPopupBase::ShowRewardedAd() {
    // A false result means the ad did not start: the player gets a notice and nothing is tracked.
    // The callback reports separately whether the ad was completed.
    if (!AdServices::ShowAd(LocationKeyword(), *this, [this](bool completed) { ActivateReward(completed); })) {
        GlobalMessage::ShowNotice(GlobalMessageType::AdUnavailable);
        return;
    }
    GlobalMessage::HideIfShown();
    TrackingManager::TrackRewardedAd(Placement());
}

void AdPopupBase::ActivateFallbackEvent() {
    // The coins are taken before the reward is announced, so listeners already see the reduced
    // balance.
    PlayerData().SetCoins(PlayerData().Coins() - _price);
    ActivateReward(true);
}

void AdPopupBase::ActivateReward(bool isSuccess) {
    // An ad that was not completed changes nothing here, and the popup stays open for another try.
    if (isSuccess) {
        AdRewardObtained.Raise(Type());
        OnPopupClosedEvent(false);
    }
}

} // namespace lumbrook
