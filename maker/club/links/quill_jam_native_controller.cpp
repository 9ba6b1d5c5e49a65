#include "maker/club/links/quill_jam_native_controller.hpp"

#include "maker/base/config/app_config.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

void QuillJamNativeController::OnCreate() {
    _uiWebView.SetLink(fmt::format("{}{}?app_id=94&country={}&orientation={}", ClubSettings::Current().jam_url,
                                   PlatformUtils::GetCurrentPlatformName(),
                                   AppConfig::info ? AppConfig::info->country : "XX",
                                   SubscriptionRoot::PortraitMode() ? "portrait" : "landscape"));
}

void QuillJamNativeController::OnActivate() {
    _uiWebView.GetNode().SetActive(_openPopups == 0);
    SubscriptionPopup::OnAnyPopupOpened.Subscribe(this, &QuillJamNativeController::OnPopupOpened);
}

void QuillJamNativeController::OnDeactivate() {
    SubscriptionPopup::OnAnyPopupOpened.Unsubscribe(this);
}

void QuillJamNativeController::OnPopupOpened(SubscriptionPopup& popup) {
    ++_openPopups;
    _uiWebView.GetNode().SetActive(false);
    popup.OnClosed.Subscribe(this, [this] {
        if (--_openPopups == 0 && IsActiveAndEnabled()) {
            _uiWebView.GetNode().SetActive(true);
        }
    });
}

} // namespace quillora::subscription
