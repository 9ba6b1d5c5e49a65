#pragma once

#include <string>

namespace quillora {

struct DisplayOptions {
    bool navigation_enabled = false;
    bool input_html_tags_enabled = false;

    /// Navigation follows the app configuration.
    static DisplayOptions GetDefaultOptions();
};

/// The screen pixels left free around the subview.
struct SubviewMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const SubviewMargins&) const = default;
};

/// The plugin calls these on any thread.
class IQuillInAppBrowserListener {
public:
    virtual ~IQuillInAppBrowserListener() = default;

    virtual void OnBrowserJSCallback(const std::string& callback) = 0;
    virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
    virtual void OnBrowserStartedLoading(const std::string& url) = 0;
    virtual void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) = 0;
    /// The error is the web view's own text, such as "net::ERR_NAME_NOT_RESOLVED".
    virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void OnBrowserClosed() = 0;
};

/// The maker's browser plugin, method for method as its class com.quillora.inappbrowser.engine.EngineBridge has them.
/// The bodies here serve a build without the plugin.
class IBrowserPlugin {
public:
    /// Pages packed with the app are addressed by this and their name.
    static constexpr std::string_view ASSET_PREFIX = "file:///android_asset/";

    /// Set by the app before the first scene.
    static inline IBrowserPlugin* installed = nullptr;

    virtual ~IBrowserPlugin() = default;

    virtual void setDelegate(IQuillInAppBrowserListener& /*listener*/) {}
    virtual void openURL(const std::string& /*url*/, DisplayOptions /*options*/) {}
    virtual void loadHTML(const std::string& /*html*/, DisplayOptions /*options*/) {}
    virtual void closeBrowser() {}
    virtual void executeJS(const std::string& /*js_command*/) {}
    virtual void clearCache() {}
    virtual void setDisplayOptions(DisplayOptions /*options*/) {}
    virtual bool isInAppBrowserOpened() { return false; }

    virtual void showSubview(SubviewMargins /*margins*/) {}
    virtual void loadSubviewUrl(const std::string& /*url*/) {}
    virtual void loadSubviewHtml(const std::string& /*html*/) {}
    virtual void resizeSubview(SubviewMargins /*margins*/) {}
    virtual void hideSubview(bool /*clearCache*/) {}
};

} // namespace quillora
