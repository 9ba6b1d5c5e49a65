#include "maker/base/ads/surfaces/in_game_ad_unit.hpp"

#include "engine/render/renderer.hpp"
#include "maker/base/ads/ad_services.hpp"

namespace quillora {

void InGameAdUnit::OnCreate() {
    auto* renderer = Placeholder() ? Placeholder()->Get<engine::Renderer>() : nullptr;
    if (renderer && _definition.deactivatePlaceholderRendererOnAwake) {
        renderer->SetEnabled(false);
    }
}

void InGameAdUnit::OnActivate() {
    AdServices::AddInGameAdUnit(*this);
    _state = State::Enabled;
    Show();
}

void InGameAdUnit::OnDeactivate() {
    AdServices::RemoveInGameAdUnit(*this);
    Reset();
}

void InGameAdUnit::SetHandleClick(bool value) {
    if (std::exchange(_handleClick, value) != value) {
        HandleClickStateChangedEvent.Raise(*this, value);
    }
}

bool InGameAdUnit::Show() {
    return _state != State::ShowingAd &&
           AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, OnAdFinished(), {.in_game_ad_unit = this});
}

void InGameAdUnit::SetShowing(AdService& adService) {
    if (_state == State::Enabled) {
        _activeService = &adService;
        _state = State::ShowingAd;
    }
}

void InGameAdUnit::Reset() {
    _activeService = nullptr;
    _state = State::Disabled;
}

void InGameAdUnit::Interact() {
    if (_definition.interactable) {
        InteractEvent.Raise(*this);
    }
}

} // namespace quillora
