#include "maker/base/ads/surfaces/panel_ad_controller.hpp"

#include "engine/core/log.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/subscription/subscription_facade.hpp"

namespace quillora {

void PanelAdController::OnFirstRun() {
    if (autoShow && state == STATE_DISABLED) {
        state = STATE_WAITING;
        Show();
    }
    printLogs = SDKDebug::IsServiceInTestMode(ServiceName::QuillAds);
}

void PanelAdController::OnUpdate() {
    if (state == STATE_WAITING) {
        Show();
    }
}

void PanelAdController::OnDestroy() {
    if (autoClose) {
        Hide();
    }
}

void PanelAdController::Show() {
    if (!SubscriptionFacade::ConfigIsLoaded() || !SubscriptionFacade::PromoAdsEnabled()) {
        return;
    }
    if (printLogs) {
        engine::Log::Info("PanelAdController.Show");
    }
    if (state == STATE_SHOWING) {
        return;
    }
    state = STATE_WAITING;
    if (AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true)) {
        AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
        state = STATE_SHOWING;
    }
}

void PanelAdController::Hide() {
    if (printLogs) {
        engine::Log::Info("PanelAdController.Hide");
    }
    AdServices::HidePanelAd(animationOnClose);
    state = STATE_DISABLED;
}

} // namespace quillora
