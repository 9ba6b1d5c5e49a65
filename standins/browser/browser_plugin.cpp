/*
 * Loads pages into a full-screen browser and a subview and tells the listener how each load went.
 * Load starts a Fetch coroutine on the view, which gets the HTML from the caller, the packed
 * content or the network, then shows the page or an error. The full-screen view is built on demand
 * and destroyed on closing, while the subview is only hidden. setDelegate has to come first, as
 * loads and closing report to the listener.
 */
#include "standins/browser/browser_plugin.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "standins/browser/browser_layout.hpp"

namespace standins {
namespace {

using engine::Scenes;

constexpr double LOAD_TIMEOUT = 15;
constexpr const char* BLANK_URL = "about:blank";

engine::Node& CanvasOf(const PageView& view) {
    return *view.GetNode().Parent();
}

std::optional<std::string> ReadPackedPage(std::string_view url) {
    const std::string name(url.substr(quillora::IBrowserPlugin::ASSET_PREFIX.size()));
    // A name with two dots in a row is refused, so that it cannot climb out of the web folder; the
    // load then ends as file not found.
    return engine::Contains(name, "..") ? std::nullopt : engine::Files::Read(engine::paths::Content("web/" + name));
}

std::string ErrorTextOf(const engine::HttpResponse& response) {
    switch (response.failure) {
    case engine::HttpFailure::NoNetwork: return "net::ERR_INTERNET_DISCONNECTED";
    case engine::HttpFailure::UnknownHost: return "net::ERR_NAME_NOT_RESOLVED";
    case engine::HttpFailure::TimedOut: return "net::ERR_CONNECTION_TIMED_OUT";
    case engine::HttpFailure::BadAddress: return "net::ERR_UNKNOWN_URL_SCHEME";
    default: return "net::ERR_CONNECTION_ABORTED";
    }
}

} // namespace

PageView& BrowserPlugin::FullScreen() {
    // closeBrowser destroys the canvas without clearing this reference, which must then test false
    // for a new browser to be built.
    if (!_fullScreen) {
        const BrowserParts parts = BuildFullScreenBrowser(Scenes::PersistentRoot());
        parts.close.Clicked.Subscribe(parts.view, [this] { closeBrowser(); });
        _fullScreen = parts.view;
    }
    return *_fullScreen;
}

PageView& BrowserPlugin::Subview() {
    if (!_subview) {
        _subview = BuildSubview(Scenes::PersistentRoot());
        // Starts hidden, so that loading a page ahead does not bring it up; showSubview does that.
        CanvasOf(*_subview).SetActive(false);
    }
    return *_subview;
}

void BrowserPlugin::openURL(Text url, quillora::DisplayOptions options) {
    displayOptions = options;
    Load(FullScreen(), url);
}

void BrowserPlugin::loadHTML(Text html, quillora::DisplayOptions options) {
    displayOptions = options;
    Load(FullScreen(), BLANK_URL, html);
}

void BrowserPlugin::closeBrowser() {
    if (_fullScreen) {
        CanvasOf(*_fullScreen).Destroy();
        _listener->onBrowserClosed();
    }
}

void BrowserPlugin::executeJS(Text js_command) {
    // The command sendToApp('hi') gives three pieces, of which the middle one, hi, goes to the
    // listener. A text with a quote of its own gives more pieces and is ignored.
    const std::vector<std::string> pieces = engine::Split(js_command, "'");
    if (pieces.size() == 3 && pieces.front() == "sendToApp(") {
        _listener->onBrowserJSCallback(pieces[1]);
    }
}

void BrowserPlugin::showSubview(int top, int bottom, int left, int right) {
    CanvasOf(Subview()).SetActive(true);
    resizeSubview(top, bottom, left, right);
}

void BrowserPlugin::loadSubviewUrl(Text url) {
    Load(Subview(), url);
}

void BrowserPlugin::loadSubviewHtml(Text html) {
    Load(Subview(), BLANK_URL, html);
}

void BrowserPlugin::resizeSubview(int top, int bottom, int left, int right) {
    // The insets become corner offsets: top 100 and right 20 put the upper right corner at (-20,
    // -100) from the canvas's own.
    Subview().GetRect().SetOffsets({left, bottom}, {-right, -top});
}

void BrowserPlugin::hideSubview(bool /*clearCache*/) {
    if (_subview) {
        CanvasOf(*_subview).SetActive(false);
    }
}

void BrowserPlugin::Load(PageView& view, Text url, std::optional<std::string> html) {
    // Otherwise an earlier, slower fetch could still finish and replace the newer page.
    engine::Routines::StopAll(view);
    view.Show({.title = "Loading..."});
    engine::StartAsync(view, Fetch(&view, url, std::move(html)));
}

// Takes url and html by value, because the coroutine outlives the call that started it.
engine::Routine BrowserPlugin::Fetch(PageView* view, std::string url, std::optional<std::string> html) {
    co_await engine::NextFrame();
    _listener->onBrowserStartedLoading(url);
    std::string error = "net::ERR_FILE_NOT_FOUND";
    if (url.starts_with(ASSET_PREFIX)) {
        html = ReadPackedPage(url);
    } else if (!html) {
        const engine::HttpRequest request({.url = url, .timeout = LOAD_TIMEOUT});
        while (!request.IsDone()) {
            co_await engine::NextFrame();
        }
        const engine::HttpResponse& response = request.Response();
        // Other results count as a page: a 404 reply has its body shown and ends in
        // onBrowserFinishedLoading, with the status reported just before.
        if (response.result == engine::HttpResult::ConnectionError) {
            error = ErrorTextOf(response);
        } else {
            _listener->onBrowserHttpResponse(url, std::to_string(response.status));
            html = response.body;
        }
    }
    if (html) {
        view->Show(WebPage::FromHtml(*html));
        _listener->onBrowserFinishedLoading(url);
    } else {
        view->Show({.title = "Page not available", .blocks = {{"This page could not be loaded.", true}, {error}}});
        _listener->onBrowserFinishedLoadingWithError(url, error);
    }
}

} // namespace standins
