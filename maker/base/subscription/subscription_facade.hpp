#pragma once

#include "engine/core/ref.hpp"

#include <functional>
#include <optional>
#include <string>

namespace quillora {

/// What the games club tells the base package about itself.
class ISubscriptionPackageListener {
public:
    virtual ~ISubscriptionPackageListener() = default;

    virtual bool IsSubscriptionEnabled() const = 0;
    virtual bool SubscriptionSoundsMuted() const = 0;
    virtual void SetSubscriptionSoundsMuted(bool muted) = 0;
    virtual bool ConfigIsLoaded() const = 0;
    virtual bool InterstitialAdsEnabled() const = 0;
    virtual bool RewardedAdsEnabled() const = 0;
    virtual bool PromoAdsEnabled() const = 0;
    virtual bool SubscriptionSceneOpened() const = 0;
    virtual std::string ConfigFileName() const = 0;
    virtual void AddConfigLoadedListener(engine::Owner owner, std::function<void()> handler) = 0;
    virtual void RemoveConfigLoadedListener(engine::Owner owner) = 0;
    virtual void TryToOpenParentGateScene(std::function<void()> on_scene_close,
                                          std::function<void()> on_pop_up_close) = 0;
};

/// How the base package and the game ask about the games club. Without a club every query has a fixed answer.
class SubscriptionFacade {
public:
    /// The listener must live for the rest of the run.
    static void SetListener(ISubscriptionPackageListener* listener) { subscriptionListener = listener; }

    static bool IsSubscriptionEnabled() {
        return subscriptionListener && subscriptionListener->IsSubscriptionEnabled();
    }
    static bool SubscriptionSoundsMuted() {
        return !subscriptionListener || subscriptionListener->SubscriptionSoundsMuted();
    }
    static void SetSubscriptionSoundsMuted(bool muted);
    static bool ConfigIsLoaded() { return subscriptionListener && subscriptionListener->ConfigIsLoaded(); }
    static bool InterstitialAdsEnabled() {
        return subscriptionListener && subscriptionListener->InterstitialAdsEnabled();
    }
    static bool RewardedAdsEnabled() { return subscriptionListener && subscriptionListener->RewardedAdsEnabled(); }
    static bool PromoAdsEnabled() { return subscriptionListener && subscriptionListener->PromoAdsEnabled(); }
    static bool SubscriptionSceneOpened() {
        return subscriptionListener && subscriptionListener->SubscriptionSceneOpened();
    }
    static std::optional<std::string> ConfigFileName();

    /// The club's event for its loaded configuration, which subscriptions are forwarded to; without a club it never
    /// comes.
    struct ConfigLoadedEvent {
        void Subscribe(engine::Owner owner, std::function<void()> handler) const;
        void Unsubscribe(engine::Owner owner) const;
    };
    static constexpr ConfigLoadedEvent OnSubscriptionConfigLoaded{};
    static void TryToOpenParentGateScene(std::function<void()> on_scene_close, std::function<void()> on_pop_up_close);

private:
    static inline ISubscriptionPackageListener* subscriptionListener = nullptr;
};

} // namespace quillora
