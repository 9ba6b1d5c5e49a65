#pragma once

#include "maker/base/browser/ui_web_view.hpp"

namespace quillora::subscription {

class SubscriptionPopup;

/// Shows the jam page in a web view, and hides it while a popup is open, as the view would cover the popup.
class QuillJamNativeController final : public engine::Component {
public:
    explicit QuillJamNativeController(UIWebView& uiWebView) : uiWebView(uiWebView) {}

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPopupOpened(SubscriptionPopup& popup);

    UIWebView& uiWebView;
    /// The popups opened over the page that are still open: it shows again only when the last one closes, since it
    /// is drawn over the whole panel and would cover the others.
    int _openPopups = 0;
};

} // namespace quillora::subscription
