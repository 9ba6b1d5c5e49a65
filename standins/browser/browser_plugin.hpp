#pragma once

#include "engine/time/routine.hpp"
#include "maker/base/browser/browser_plugin.hpp"

namespace standins {

class PageView;

/// Stands in for the maker's browser plugin. It really fetches a page, but shows only its title and text. Of scripts it
/// knows one command, `sendToApp('text')`.
class BrowserPlugin final : public quillora::IBrowserPlugin {
public:
    using Text = const std::string&;

    quillora::DisplayOptions displayOptions;

    void setDelegate(quillora::IQuillBrowserEventListener& listener) override { _listener = &listener; }
    void openURL(Text url, quillora::DisplayOptions options) override;
    void loadHTML(Text html, quillora::DisplayOptions options) override;
    void closeBrowser() override;
    void executeJS(Text js_command) override;
    void setDisplayOptions(quillora::DisplayOptions options) override { displayOptions = options; }
    bool isInAppBrowserOpened() override { return static_cast<bool>(_fullScreen); }

    void showSubview(int top, int bottom, int left, int right) override;
    void loadSubviewUrl(Text url) override;
    void loadSubviewHtml(Text html) override;
    void resizeSubview(int top, int bottom, int left, int right) override;
    void hideSubview(bool clearCache) override;

private:
    PageView& FullScreen();
    /// It keeps its page while it is hidden.
    PageView& Subview();
    /// Takes the place of any load that the view has under way.
    void Load(PageView& view, Text url, std::optional<std::string> html = {});
    engine::Routine Fetch(PageView* view, std::string url, std::optional<std::string> html);

    quillora::IQuillBrowserEventListener* _listener = nullptr;
    engine::Ref<PageView> _fullScreen;
    engine::Ref<PageView> _subview;
};

} // namespace standins
