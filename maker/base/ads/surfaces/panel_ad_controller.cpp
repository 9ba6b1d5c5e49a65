#include "maker/base/ads/surfaces/panel_ad_controller.hpp"

#include "engine/core/log.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/subscription/subscription_facade.hpp"

namespace quillora {

void PanelAdController::OnFirstRun() {
    if (_definition.autoShow && _state == STATE_DISABLED) {
        _state = STATE_WAITING;
        Show();
    }
    _printLogs = SDKDebug::IsServiceInTestMode(ServiceName::QuillAds);
}

void PanelAdController::OnUpdate() {
    if (_state == STATE_WAITING) {
        Show();
    }
}

void PanelAdController::OnDestroy() {
    if (_definition.autoClose) {
        Hide();
    }
}

void PanelAdController::Show() {
    if (!SubscriptionFacade::ConfigIsLoaded() || !SubscriptionFacade::PromoAdsEnabled()) {
        return;
    }
    if (_printLogs) {
        engine::Log::Info("PanelAdController.Show");
    }
    if (_state == STATE_SHOWING) {
        return;
    }
    _state = STATE_WAITING;
    if (AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true)) {
        AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
        _state = STATE_SHOWING;
    }
}

void PanelAdController::Hide() {
    if (_printLogs) {
        engine::Log::Info("PanelAdController.Hide");
    }
    AdServices::HidePanelAd(_definition.animationOnClose);
    _state = STATE_DISABLED;
}

} // namespace quillora
