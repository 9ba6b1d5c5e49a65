#pragma once

#include "maker/base/browser/in_app_browser_bridge.hpp"

namespace quillora {

/// Passes the plugin's calls back to the facade's listener, when it has one.
class QuillInAppBrowserListenerProxy final : public IQuillBrowserEventListener {
public:
    using Text = const std::string&;

    explicit QuillInAppBrowserListenerProxy(IQuillInAppBrowserListener* listener) : listener(listener) {}

    IQuillInAppBrowserListener* listener;

    void onBrowserJSCallback(Text callback) override { Forward(&Listener::OnBrowserJSCallback, callback); }
    void onBrowserFinishedLoading(Text url) override { Forward(&Listener::OnBrowserFinishedLoading, url); }
    void onBrowserStartedLoading(Text url) override { Forward(&Listener::OnBrowserStartedLoading, url); }
    void onBrowserHttpResponse(Text url, Text status_code) override {
        Forward(&Listener::OnBrowserHttpResponse, url, status_code);
    }
    void onBrowserFinishedLoadingWithError(Text url, Text error) override {
        Forward(&Listener::OnBrowserFinishedLoadingWithError, url, error);
    }
    void onBrowserClosed() override { Forward(&Listener::OnBrowserClosed); }

private:
    using Listener = IQuillInAppBrowserListener;

    template <class Method, class... Texts>
    void Forward(Method method, const Texts&... texts) const {
        if (listener) {
            (listener->*method)(texts...);
        }
    }
};

/// The browser over the maker's Android plugin.
class QuillInAppBrowserAndroid final : public IQuillInAppBrowser {
public:
    static constexpr std::string_view ANDROID_BRIDGE_CLASS = "com.quillora.inappbrowser.engine.EngineBridge";

    QuillInAppBrowserAndroid(IBrowserPlugin& plugin, IQuillInAppBrowserListener& listener);

    /// The plugin class whose methods this browser calls.
    const std::string_view bridge_class = ANDROID_BRIDGE_CLASS;

    void OpenURL(Text url, DisplayOptions options) override { _plugin.openURL(url, options); }
    void OpenLocalFile(Text file_name, DisplayOptions options) override;
    void LoadHTML(Text html, DisplayOptions options) override { _plugin.loadHTML(html, options); }
    void CloseBrowser() override { _plugin.closeBrowser(); }
    void ExecuteJS(Text js_command) override { _plugin.executeJS(js_command); }
    void ClearCache() override { _plugin.clearCache(); }
    void SetDisplayOptions(DisplayOptions options) override { _plugin.setDisplayOptions(options); }
    bool IsInAppBrowserOpened() override { return _plugin.isInAppBrowserOpened(); }
    void ShowSubview(int top, int bottom, int left, int right) override {
        _plugin.showSubview(top, bottom, left, right);
    }
    void OpenSubviewUrl(Text url) override { _plugin.loadSubviewUrl(url); }
    void OpenSubviewHtml(Text html) override { _plugin.loadSubviewHtml(html); }
    void ResizeSubview(int top, int bottom, int left, int right) override {
        _plugin.resizeSubview(top, bottom, left, right);
    }
    void HideSubView(bool clearCache) override { _plugin.hideSubview(clearCache); }

private:
    IBrowserPlugin& _plugin;
    QuillInAppBrowserListenerProxy _proxy;
};

} // namespace quillora
