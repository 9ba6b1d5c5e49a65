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

/// What the plugin calls back, on any thread; its listener interface com.quillora.inappbrowser.engine.
/// IQuillBrowserEventListener, method for method.
class IQuillBrowserEventListener {
public:
    virtual ~IQuillBrowserEventListener() = default;

    virtual void onBrowserJSCallback(const std::string& callback) = 0;
    virtual void onBrowserFinishedLoading(const std::string& url) = 0;
    virtual void onBrowserStartedLoading(const std::string& url) = 0;
    virtual void onBrowserHttpResponse(const std::string& url, const std::string& status_code) = 0;
    /// The error is the web view's own text, such as "net::ERR_NAME_NOT_RESOLVED".
    virtual void onBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void onBrowserClosed() = 0;
};

/// The maker's browser plugin, method for method as its class com.quillora.inappbrowser.engine.EngineBridge has them.
class IBrowserPlugin {
public:
    /// Pages packed with the app are addressed by this and their name.
    static constexpr std::string_view ASSET_PREFIX = "file:///android_asset/";

    /// Set by the app before the first scene; none where there is no plugin.
    static inline IBrowserPlugin* installed = nullptr;

    virtual ~IBrowserPlugin() = default;

    virtual void setDelegate(IQuillBrowserEventListener& /*listener*/) {}
    /// The plugin's window goes over the app's; a desktop has nothing to hand it.
    virtual void setActivity() {}
    virtual void openURL(const std::string& /*url*/, DisplayOptions /*options*/) {}
    virtual void loadHTML(const std::string& /*html*/, DisplayOptions /*options*/) {}
    virtual void closeBrowser() {}
    virtual void executeJS(const std::string& /*js_command*/) {}
    virtual void clearCache() {}
    virtual void setDisplayOptions(DisplayOptions /*options*/) {}
    virtual bool isInAppBrowserOpened() { return false; }

    virtual void showSubview(int /*top*/, int /*bottom*/, int /*left*/, int /*right*/) {}
    virtual void loadSubviewUrl(const std::string& /*url*/) {}
    virtual void loadSubviewHtml(const std::string& /*html*/) {}
    virtual void resizeSubview(int /*top*/, int /*bottom*/, int /*left*/, int /*right*/) {}
    virtual void hideSubview(bool /*clearCache*/) {}
};

} // namespace quillora
