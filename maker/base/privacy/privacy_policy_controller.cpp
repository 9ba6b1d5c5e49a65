/*
 * Opens the privacy policy page and follows it until it is closed. Show picks the configured or
 * built-in URL when the network is reachable and the packed page otherwise. A single PageWatcher
 * listens to the browser: it sets the navigation options after the first remote load, swaps in the
 * packed page on a connection error, and clears the shared state once the browser is no longer
 * open. While that state is set, another Show does nothing.
 */
#include "maker/base/privacy/privacy_policy_controller.hpp"

#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "maker/base/browser/quill_in_app_browser.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/base/subscription/subscription_facade.hpp"

#include <algorithm>

namespace quillora {
namespace {

constexpr const char* OFFLINE_PAGE = "PrivacyPolicy/PrivacyPolicyNoWifi.html";
constexpr std::string_view CONNECTION_ERRORS[] = {"net::ERR_INTERNET_DISCONNECTED", "net::ERR_NAME_NOT_RESOLVED",
                                                  "net::ERR_CONNECTION_TIMED_OUT", "net::ERR_CONNECTION_ABORTED"};
using Page = PrivacyPolicyController;

/// Follows the browser while the page is open.
class PageWatcher : public engine::Tracked {
public:
    void Subscribe();

private:
    void OnFinishedLoading(const std::string& url);
    void OnFinishedLoadingWithError(const std::string& url, const std::string& error);
    void OnClosed();

    QuillInAppBrowser& _browser = QuillInAppBrowser::instance();
};

void OpenOfflinePage() {
    QuillInAppBrowser::instance().OpenLocalFile(OFFLINE_PAGE, Page::options_navigation_enabled);
}

void PageWatcher::Subscribe() {
    _browser.BrowserFinishedLoadingEvent.Subscribe(this, &PageWatcher::OnFinishedLoading);
    _browser.BrowserFinishedLoadingWithErrorEvent.Subscribe(this, &PageWatcher::OnFinishedLoadingWithError);
    _browser.BrowserClosedEvent.Subscribe(this, &PageWatcher::OnClosed);
}

void PageWatcher::OnFinishedLoading(const std::string& url) {
    if (engine::Contains(url, "file:///")) {
        return;
    }
    // The first remote page settles the matter: with both load events dropped, an error on a page
    // visited later no longer swaps in the packed one. The closed event stays subscribed, since
    // OnClosed still has to reset the state.
    _browser.BrowserFinishedLoadingEvent.Unsubscribe(this);
    _browser.BrowserFinishedLoadingWithErrorEvent.Unsubscribe(this);
    const bool navigation = AppConfig::settings && AppConfig::settings->allow_webview_navigation;
    _browser.SetDisplayOptions(navigation ? Page::options_navigation_enabled : Page::options_navigation_disabled);
}

void PageWatcher::OnFinishedLoadingWithError(const std::string& /*url*/, const std::string& error) {
    // The whole text must match: net::ERR_NAME_NOT_RESOLVED swaps the page, while an error outside
    // the list leaves the browser as it is.
    if (std::ranges::count(CONNECTION_ERRORS, error) > 0) {
        _browser.CloseBrowser();
        OpenOfflinePage();
    }
}

void PageWatcher::OnClosed() {
    // Swapping in the packed page closes the browser once; taking that for the end would call the open page closed.
    if (!_browser.IsInAppBrowserOpened()) {
        Page::state = false;
        Renew();
    }
}

} // namespace

void PrivacyPolicyController::Show() {
    if (SubscriptionFacade::SubscriptionSceneOpened() || IsOpen()) {
        return;
    }
    // Static, because the events arrive after Show has returned.
    static PageWatcher watcher;
    state = true;
    // Before either page is opened, so that no event from it is missed.
    watcher.Subscribe();
    if (engine::Http::IsReachable()) {
        QuillInAppBrowser::instance().OpenURL(GetPrivacyPolicyURL());
    } else {
        OpenOfflinePage();
    }
}

bool PrivacyPolicyController::IsOpen() {
    return state;
}

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
    if (AppConfig::settings && !AppConfig::settings->privacy_policy_link.empty()) {
        return AppConfig::settings->privacy_policy_link;
    }
    // The account's number is the index, so the order of the URLs must follow the account values.
    return BaseSettings::Current().privacy_policy_urls.at(static_cast<std::size_t>(AppConfig::account));
}

} // namespace quillora
