/*
 * Lets the base package ask about the club through one listener object, which Init hands to
 * SubscriptionFacade. Some answers are fixed, while those on loaded configuration, rewarded ads,
 * the promo panel and the file name come from SubscriptionDataConfig.
 */
#pragma once

#include "maker/base/subscription/subscription_facade.hpp"
#include "maker/club/config/subscription_data_config.hpp"

namespace quillora::subscription {

/// Answers the base package's questions about the club.
class BasePackageConnector final : public ISubscriptionPackageListener {
public:
    static void Init() {
        // A function-local static is built on the first call and lives until the process exits, so
        // the pointer given to the facade stays valid and a second Init passes the same object.
        static BasePackageConnector connector;
        SubscriptionFacade::SetListener(&connector);
    }

    bool IsSubscriptionEnabled() const override { return true; }
    bool SubscriptionSoundsMuted() const override { return false; }
    void SetSubscriptionSoundsMuted(bool) override {}
    bool ConfigIsLoaded() const override { return SubscriptionDataConfig::isLoadedFromServer; }
    bool InterstitialAdsEnabled() const override { return true; }
    bool RewardedAdsEnabled() const override { return SubscriptionDataConfig::RewardedAdsEnabled(); }
    bool PromoAdsEnabled() const override { return SubscriptionDataConfig::showPromoPanel; }
    bool SubscriptionSceneOpened() const override { return false; }
    std::string ConfigFileName() const override { return SubscriptionDataConfig::CONFIG_FILE_NAME; }

    // The club is a panel, not a scene, and has its own parental gate.
    void AddConfigLoadedListener(engine::Owner, std::function<void()>) override {}
    void RemoveConfigLoadedListener(engine::Owner) override {}
    void TryToOpenParentGateScene(std::function<void()>, std::function<void()>) override {}
};

} // namespace quillora::subscription
