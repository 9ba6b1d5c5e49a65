#include "maker/base/ads/surfaces/in_game_ad_unit.hpp"

#include "engine/render/renderer.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/ads/ad_services.hpp"

namespace quillora {

void InGameAdUnit::OnCreate() {
    if (deactivatePlaceholderRendererOnAwake) {
        DeactivatePlaceholderRenderer();
    }
}

void InGameAdUnit::DeactivatePlaceholderRenderer() {
    if (!Placeholder()) {
        return;
    }
    // A UI graphic is a renderer too: the placeholder's first of each kind goes off.
    bool renderer = false;
    bool graphic = false;
    for (const auto& component : Placeholder()->Components()) {
        auto* each = dynamic_cast<engine::Renderer*>(component.get());
        const bool isGraphic = dynamic_cast<engine::ui::Graphic*>(each) != nullptr;
        if (each && !(isGraphic ? std::exchange(graphic, true) : std::exchange(renderer, true))) {
            each->SetEnabled(false);
        }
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
    if (std::exchange(handleClick, value) != value) {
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
