#pragma once

#include "engine/core/event.hpp"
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

    static QuillInAppBrowser& Instance();

    void OpenURL(Text url, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void OpenLocalFile(Text file_name, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void LoadHTML(Text html, DisplayOptions options = DisplayOptions::GetDefaultOptions());
    void SetDisplayOptions(DisplayOptions options) { _browser->SetDisplayOptions(options); }
    void CloseBrowser() { _browser->CloseBrowser(); }
    void ExecuteJS(Text js_command) { _browser->ExecuteJS(js_command); }
    void ClearCache() { _browser->ClearCache(); }
    bool IsInAppBrowserOpened() { return _browser->IsInAppBrowserOpened(); }

    void OpenSubviewUrl(Text url);
    void OpenSubviewHtml(Text html) { _browser->OpenSubviewHtml(html); }
    void Show(SubviewMargins margins) { _browser->ShowSubview(margins); }
    void Resize(SubviewMargins margins) { _browser->ResizeSubview(margins); }
    void Hide() { _browser->HideSubView(false); }

private:
    QuillInAppBrowser();

    void OnBrowserJSCallback(Text callback) override;
    void OnBrowserFinishedLoading(Text url) override;
    void OnBrowserStartedLoading(Text url) override;
    void OnBrowserHttpResponse(Text url, Text status_code) override;
    void OnBrowserFinishedLoadingWithError(Text url, Text error) override;
    void OnBrowserClosed() override;

    std::unique_ptr<IQuillInAppBrowser> _browser;
};

} // namespace quillora
