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
    static void SetListener(ISubscriptionPackageListener* listener) { _listener = listener; }

    static bool IsSubscriptionEnabled() { return _listener && _listener->IsSubscriptionEnabled(); }
    static bool SubscriptionSoundsMuted() { return !_listener || _listener->SubscriptionSoundsMuted(); }
    static void SetSubscriptionSoundsMuted(bool muted);
    static bool ConfigIsLoaded() { return _listener && _listener->ConfigIsLoaded(); }
    static bool InterstitialAdsEnabled() { return _listener && _listener->InterstitialAdsEnabled(); }
    static bool RewardedAdsEnabled() { return _listener && _listener->RewardedAdsEnabled(); }
    static bool PromoAdsEnabled() { return _listener && _listener->PromoAdsEnabled(); }
    static bool SubscriptionSceneOpened() { return _listener && _listener->SubscriptionSceneOpened(); }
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
    static inline ISubscriptionPackageListener* _listener = nullptr;
};

} // namespace quillora
