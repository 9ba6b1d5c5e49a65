/*
 * Puts one browser object in front of the platform: the plugin's if one is installed, else a dummy
 * that does nothing. Commands go straight to it, while its callbacks, which may come on any
 * thread, are raised as events on the main thread. The choice is made once, on the first
 * `instance()` call, so the plugin has to be installed before that.
 */
#include "maker/base/browser/quill_in_app_browser.hpp"

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "maker/base/browser/quill_in_app_browser_android.hpp"
#include "maker/base/config/app_config.hpp"

namespace quillora {
namespace {

// The texts are copied into the posted function, as the caller's strings may be gone when it runs.
// The event is held by reference and has to outlive the post.
template <class Event, class... Texts>
void RaiseOnMainThread(const Event& event, Texts... texts) {
    QuillInAppBrowser::synchronizationContext([&event, texts...] { event.Raise(texts...); });
}

} // namespace

// Navigation stays off while no settings are loaded.
DisplayOptions DisplayOptions::GetDefaultOptions() {
    return {.navigation_enabled = AppConfig::settings && AppConfig::settings->allow_webview_navigation};
}

QuillInAppBrowser& QuillInAppBrowser::instance() {
    if (!_instance) {
        _instance.reset(new QuillInAppBrowser);
    }
    return *_instance;
}

QuillInAppBrowser::QuillInAppBrowser() {
    // Set before the browser is created, because its callbacks are delivered through this.
    synchronizationContext = &engine::Workers::PostToMain;
    if (IBrowserPlugin::installed) {
        IQuillInAppBrowserListener& listener = *this;
        browser = std::make_unique<QuillInAppBrowserAndroid>(*IBrowserPlugin::installed, listener);
    } else {
        browser = std::make_unique<QuillInAppBrowserDummy>();
    }
}

void QuillInAppBrowser::OpenURL(Text url, DisplayOptions options) {
    browser->OpenURL(url, options);
}

void QuillInAppBrowser::OpenLocalFile(Text file_name, DisplayOptions options) {
    browser->OpenLocalFile(file_name, options);
}

void QuillInAppBrowser::LoadHTML(Text html, DisplayOptions options) {
    browser->LoadHTML(html, options);
}

void QuillInAppBrowser::OpenSubviewUrl(Text url) {
    engine::Log::Info("{}", url);
    browser->OpenSubviewUrl(url);
}

void QuillInAppBrowser::OnBrowserJSCallback(Text callback) {
    RaiseOnMainThread(BrowserJSCallbackEvent, callback);
}

void QuillInAppBrowser::OnBrowserFinishedLoading(Text url) {
    RaiseOnMainThread(BrowserFinishedLoadingEvent, url);
}

void QuillInAppBrowser::OnBrowserStartedLoading(Text url) {
    RaiseOnMainThread(BrowserStartedLoadingEvent, url);
}

void QuillInAppBrowser::OnBrowserHttpResponse(Text url, Text status_code) {
    RaiseOnMainThread(BrowserHttpResponseEvent, url, status_code);
}

void QuillInAppBrowser::OnBrowserFinishedLoadingWithError(Text url, Text error) {
    RaiseOnMainThread(BrowserFinishedLoadingWithErrorEvent, url, error);
}

void QuillInAppBrowser::OnBrowserClosed() {
    RaiseOnMainThread(BrowserClosedEvent);
}

} // namespace quillora
