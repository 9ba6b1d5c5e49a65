#include "maker/club/screens/loading_popup.hpp"

#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

void LoadingPopup::Open(std::function<bool()> isLoaded, engine::Seconds maxLoadTime) {
    if (!Current) {
        Current = SubscriptionScreen::Create<LoadingPopup>("LoadingPopup");
    } else if (Current->_loadingIndicatorController.IsDisabling()) {
        // It comes back, above whatever has opened since.
        InstantDisable();
    }
    Current->_isLoaded = std::move(isLoaded);
    Current->_timeLeft = maxLoadTime;
    Current->GetNode().SetActive(true);
    Current->_loadingIndicatorController.Enable();
}

void LoadingPopup::Disable() {
    if (IsOpened()) {
        Current->_loadingIndicatorController.Disable(InstantDisable);
    }
}

void LoadingPopup::InstantDisable() {
    if (Current) {
        Current->_isLoaded = nullptr;
        Current->_loadingIndicatorController.InstantDisable();
        Current->GetNode().SetActive(false);
    }
}

LoadingPopup::LoadingPopup() : _loadingIndicatorController(kit::AddLoadingIndicator(Holder())) {}

void LoadingPopup::OnUpdate() {
    _timeLeft -= engine::Time::Delta();
    if ((_isLoaded && _isLoaded()) || _timeLeft <= 0) {
        _isLoaded = nullptr;
        Disable();
    }
}

} // namespace quillora::subscription
