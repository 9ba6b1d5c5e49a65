#pragma once

#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/foundation/ui/popups/popup_base.hpp"
#include "maker/base/ads/ad_location.hpp"

#include <utility>
#include <vector>

namespace engine::ui {
class Text;
}

namespace lumbrook {

class IProductChecker;

/// Offers a reward for watching an ad or, where ads are off and its data allows it, for coins. What the reward is, is
/// up to the scene's UI manager.
class AdPopupBase : public PopupBase {
public:
    struct Definition {
        PopupBase::Definition popup{};
        engine::ui::Text* title = nullptr;
        BaseUIButton* adButton = nullptr;
        /// These two may be absent.
        engine::ui::Text* priceLabel = nullptr;
        BaseUIButton* fallbackButton = nullptr;
    };

    /// Raised just before it asks to be closed.
    engine::Event<UIElement> AdRewardObtained;

    explicit AdPopupBase(const Definition& definition);

    void SetProductChecker(const IProductChecker* checker) { _productChecker = checker; }
    virtual void SetTitleText(std::string_view text);
    virtual void SetFallbackEnabled(bool isEnabled, int price);

    bool IsFallbackEnabled() const final { return _isFallbackEnabled; }
    bool IsAvailableToOpen() const override;
    void Open() override;
    void Close() override;

protected:
    /// Its buttons are listened to while it is up.
    void OnActivate() override;
    void OnDeactivate() override;

    virtual quillora::AdLocationKeyword LocationKeyword() const = 0;
    virtual RewardedAdPlacement Placement() const = 0;
    /// Charges the price and grants the reward. The balance was checked when the popup opened.
    virtual void ActivateFallbackEvent();

    bool IsAdAvailable() const;
    int Price() const { return _price; }
    void ActivateReward(bool isSuccess);

private:
    void ShowRewardedAd();

    Definition _parts;
    const IProductChecker* _productChecker = nullptr;
    bool _isFallbackEnabled = false;
    int _price = 0;
    std::vector<std::pair<engine::EventBase*, engine::SubscriptionId>> _buttonSubscriptions;
};

} // namespace lumbrook
