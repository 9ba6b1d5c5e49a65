/*
 * Builds the page's address once on creation, then counts the popups opened over the page to
 * decide when the web view is active. OnDeactivate ends only the subscription to newly opened
 * popups, so one that is already open still lowers the count when it closes.
 */
#include "maker/club/links/quill_jam_native_controller.hpp"

#include "maker/base/config/app_config.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

void QuillJamNativeController::OnCreate() {
    uiWebView.SetLink(fmt::format("{}{}?app_id=94&country={}&orientation={}", ClubSettings::Current().jam_url,
                                  PlatformUtils::GetCurrentPlatformName(),
                                  // Until the app's configuration arrives the country is as unknown as with the
                                  // embedded one.
                                  AppConfig::info ? AppConfig::info->country : "XX",
                                  SubscriptionRoot::PortraitMode() ? "portrait" : "landscape"));
}

void QuillJamNativeController::OnActivate() {
    // Set from the count, since a popup may still be open when the controller becomes active
    // again.
    uiWebView.GetNode().SetActive(_openPopups == 0);
    SubscriptionPopup::OnAnyPopupOpened.Subscribe(this, &QuillJamNativeController::OnPopupOpened);
}

void QuillJamNativeController::OnDeactivate() {
    SubscriptionPopup::OnAnyPopupOpened.Unsubscribe(this);
}

void QuillJamNativeController::OnPopupOpened(SubscriptionPopup& popup) {
    ++_openPopups;
    uiWebView.GetNode().SetActive(false);
    popup.OnClosed.Subscribe(this, [this] {
        // The decrement comes first, so it happens even while inactive. With two popups open,
        // closing one leaves 1 and the view stays hidden.
        if (--_openPopups == 0 && IsActiveAndEnabled()) {
            uiWebView.GetNode().SetActive(true);
        }
    });
}

} // namespace quillora::subscription
