#pragma once

#include "maker/base/browser/ui_web_view.hpp"

namespace quillora::subscription {

class SubscriptionPopup;

/// Shows the jam page in a web view, and hides it while a popup is open, as the view would cover the popup.
class QuillJamNativeController final : public engine::Component {
public:
    explicit QuillJamNativeController(UIWebView& uiWebView) : _uiWebView(uiWebView) {}

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPopupOpened(SubscriptionPopup& popup);

    UIWebView& _uiWebView;
    int _openPopups = 0;
};

} // namespace quillora::subscription
