#pragma once

#include "maker/base/browser/browser_plugin.hpp"

namespace quillora {

/// What the browser facade hears from a platform, on any thread.
class IQuillInAppBrowserListener {
public:
    virtual ~IQuillInAppBrowserListener() = default;

    virtual void OnBrowserJSCallback(const std::string& callback) = 0;
    virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
    virtual void OnBrowserStartedLoading(const std::string& url) = 0;
    virtual void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) = 0;
    virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void OnBrowserClosed() = 0;
};

/// What the browser facade needs of a platform.
class IQuillInAppBrowser {
public:
    using Text = const std::string&;

    virtual ~IQuillInAppBrowser() = default;

    virtual void OpenURL(Text url, DisplayOptions options) = 0;
    /// A page packed with the app.
    virtual void OpenLocalFile(Text file_name, DisplayOptions options) = 0;
    virtual void LoadHTML(Text html, DisplayOptions options) = 0;
    virtual void CloseBrowser() = 0;
    virtual void ExecuteJS(Text js_command) = 0;
    virtual void ClearCache() = 0;
    virtual void SetDisplayOptions(DisplayOptions options) = 0;
    virtual bool IsInAppBrowserOpened() = 0;
    virtual void ShowSubview(int top, int bottom, int left, int right) = 0;
    virtual void OpenSubviewUrl(Text url) = 0;
    virtual void OpenSubviewHtml(Text html) = 0;
    virtual void ResizeSubview(int top, int bottom, int left, int right) = 0;
    virtual void HideSubView(bool clearCache) = 0;
};

/// The browser of a build without the plugin: it shows nothing and is never open.
class QuillInAppBrowserDummy final : public IQuillInAppBrowser {
public:
    void OpenURL(Text /*url*/, DisplayOptions /*options*/) override {}
    void OpenLocalFile(Text /*file_name*/, DisplayOptions /*options*/) override {}
    void LoadHTML(Text /*html*/, DisplayOptions /*options*/) override {}
    void CloseBrowser() override {}
    void ExecuteJS(Text /*js_command*/) override {}
    void ClearCache() override {}
    void SetDisplayOptions(DisplayOptions /*options*/) override {}
    bool IsInAppBrowserOpened() override { return false; }
    void ShowSubview(int /*top*/, int /*bottom*/, int /*left*/, int /*right*/) override {}
    void OpenSubviewUrl(Text /*url*/) override {}
    void OpenSubviewHtml(Text /*html*/) override {}
    void ResizeSubview(int /*top*/, int /*bottom*/, int /*left*/, int /*right*/) override {}
    void HideSubView(bool /*clearCache*/) override {}
};

} // namespace quillora
