#include "maker/base/subscription/subscription_facade.hpp"

namespace quillora {

void SubscriptionFacade::SetSubscriptionSoundsMuted(bool muted) {
    if (_listener) {
        _listener->SetSubscriptionSoundsMuted(muted);
    }
}

std::optional<std::string> SubscriptionFacade::ConfigFileName() {
    return _listener ? std::optional(_listener->ConfigFileName()) : std::nullopt;
}

void SubscriptionFacade::ConfigLoadedEvent::Subscribe(engine::Owner owner, std::function<void()> handler) const {
    if (_listener) {
        _listener->AddConfigLoadedListener(owner, std::move(handler));
    }
}

void SubscriptionFacade::ConfigLoadedEvent::Unsubscribe(engine::Owner owner) const {
    if (_listener) {
        _listener->RemoveConfigLoadedListener(owner);
    }
}

void SubscriptionFacade::TryToOpenParentGateScene(std::function<void()> on_scene_close,
                                                  std::function<void()> on_pop_up_close) {
    if (_listener) {
        _listener->TryToOpenParentGateScene(std::move(on_scene_close), std::move(on_pop_up_close));
    }
}

} // namespace quillora
