/*
 * Passes calls on to the registered listener and does nothing when there is none.
 */
#include "maker/base/subscription/subscription_facade.hpp"

namespace quillora {

void SubscriptionFacade::SetSubscriptionSoundsMuted(bool muted) {
    if (subscriptionListener) {
        subscriptionListener->SetSubscriptionSoundsMuted(muted);
    }
}

// An empty optional means that there is no club, which differs from a club that returns an empty
// name.
std::optional<std::string> SubscriptionFacade::ConfigFileName() {
    return subscriptionListener ? std::optional(subscriptionListener->ConfigFileName()) : std::nullopt;
}

// A handler given while no listener is set is dropped, not queued, so `SetListener` must run
// first.
void SubscriptionFacade::ConfigLoadedEvent::Subscribe(engine::Owner owner, std::function<void()> handler) const {
    if (subscriptionListener) {
        subscriptionListener->AddConfigLoadedListener(owner, std::move(handler));
    }
}

void SubscriptionFacade::ConfigLoadedEvent::Unsubscribe(engine::Owner owner) const {
    if (subscriptionListener) {
        subscriptionListener->RemoveConfigLoadedListener(owner);
    }
}

// Without a listener neither callback is called, so no caller may depend on one.
void SubscriptionFacade::TryToOpenParentGateScene(std::function<void()> on_scene_close,
                                                  std::function<void()> on_pop_up_close) {
    if (subscriptionListener) {
        subscriptionListener->TryToOpenParentGateScene(std::move(on_scene_close), std::move(on_pop_up_close));
    }
}

} // namespace quillora
