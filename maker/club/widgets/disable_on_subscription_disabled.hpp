#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {

/// Shows another node only while the club is enabled on this platform.
class DisableOnSubscriptionDisabled final : public engine::Component {
public:
    explicit DisableOnSubscriptionDisabled(engine::Node& objectToDisable) : _objectToDisable(objectToDisable) {}

    void OnActivate() override {
        _objectToDisable.SetActive(SubscriptionDataConfig::subscriptionEnabledOnPlatform());
        SubscriptionDataConfig::SubscriptionEnabledChanged.Subscribe(
            this, [this](bool on) { _objectToDisable.SetActive(on); });
    }
    void OnDeactivate() override { SubscriptionDataConfig::SubscriptionEnabledChanged.Unsubscribe(this); }

private:
    engine::Node& _objectToDisable;
};

} // namespace quillora::subscription
