#pragma once

#include "engine/core/event.hpp"
#include "engine/core/workers.hpp"
#include "maker/base/browser/in_app_browser_bridge.hpp"

#include <memory>

namespace quillora {

/// Shows web content without leaving the app: full screen, or in a subview over part of it. Its events are raised on
/// the main thread, in a later frame than the call that caused them.
class QuillInAppBrowser final : private IQuillInAppBrowserListener {
public:
    using Text = const std::string&;

    engine::Event<> BrowserClosedEvent;
    /// With the address.
    engine::Event<Text> BrowserStartedLoadingEvent;
    engine::Event<Text> BrowserFinishedLoadingEvent;
    /// With the address and the error.
    engine::Event<Text, Text> BrowserFinishedLoadingWithErrorEvent;
    /// With the address and the status code.
    engine::Event<Text, Text> BrowserHttpResponseEvent;
    /// With the text that a page's script sent.
    engine::Event<Text> BrowserJSCallbackEvent;

    /// Where the listener's answers are handed to the main thread; taken when the browser is first used.
    static inline void (*synchronizationContext)(engine::Workers::Job) = nullptr;
    /// Made on first use, on the main thread.
    static inline std::unique_ptr<QuillInAppBrowser> _instance;
    static inline std::unique_ptr<IQuillInAppBrowser> browser;

    static QuillInAppBrowser& instance();

    void OpenURL(Text url, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void OpenLocalFile(Text file_name, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void LoadHTML(Text html, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void SetDisplayOptions(DisplayOptions options) { browser->SetDisplayOptions(options); }
    void CloseBrowser() { browser->CloseBrowser(); }
    void ExecuteJS(Text js_command) { browser->ExecuteJS(js_command); }
    void ClearCache() { browser->ClearCache(); }
    bool IsInAppBrowserOpened() { return browser->IsInAppBrowserOpened(); }

    void OpenSubviewUrl(Text url);
    void OpenSubviewHtml(Text html) { browser->OpenSubviewHtml(html); }
    // Screen pixels from each edge.
    void Show(int top, int bottom, int left, int right) { browser->ShowSubview(top, bottom, left, right); }
    void Resize(int top, int bottom, int left, int right) { browser->ResizeSubview(top, bottom, left, right); }
    void Hide() { browser->HideSubView(false); }

private:
    QuillInAppBrowser();

    void OnBrowserJSCallback(Text callback) override;
    void OnBrowserFinishedLoading(Text url) override;
    void OnBrowserStartedLoading(Text url) override;
    void OnBrowserHttpResponse(Text url, Text status_code) override;
    void OnBrowserFinishedLoadingWithError(Text url, Text error) override;
    void OnBrowserClosed() override;
};

} // namespace quillora
