/*
 * Sets the node from the current setting on activation and then follows each change until
 * deactivation; a change in between is picked up by the next activation.
 */
#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {

/// Shows another node only while the club is enabled on this platform.
class DisableOnSubscriptionDisabled final : public engine::Component {
public:
    explicit DisableOnSubscriptionDisabled(engine::Node& objectToDisable) : objectToDisable(objectToDisable) {}

    void OnActivate() override {
        objectToDisable.SetActive(SubscriptionDataConfig::subscriptionEnabledOnPlatform());
        SubscriptionDataConfig::SubscriptionEnabledChanged.Subscribe(
            this, [this](bool on) { objectToDisable.SetActive(on); });
    }
    void OnDeactivate() override { SubscriptionDataConfig::SubscriptionEnabledChanged.Unsubscribe(this); }

private:
    // This has to be a node other than the component's own, as hiding that one would end the
    // subscription that shows it again.
    engine::Node& objectToDisable;
};

} // namespace quillora::subscription
