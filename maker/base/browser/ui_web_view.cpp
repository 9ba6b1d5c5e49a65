#include "maker/base/browser/ui_web_view.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "maker/base/browser/quill_in_app_browser.hpp"

namespace quillora {

void UIWebView::SetLink(const std::string& url) {
    QuillInAppBrowser::instance().OpenSubviewUrl(url);
}

void UIWebView::SetHtml(const std::string& html) {
    QuillInAppBrowser::instance().OpenSubviewHtml(html);
}

void UIWebView::OnActivate() {
    if (currentInstance) {
        engine::Log::Warning("Only one instance can be active at the time. Disabling latest...");
        return GetNode().SetActive(false);
    }
    currentInstance = this;
    _margins = MeasureMargins();
    QuillInAppBrowser& browser = QuillInAppBrowser::instance();
    browser.Show(_margins.top, _margins.bottom, _margins.left, _margins.right);
    browser.BrowserJSCallbackEvent.Subscribe(this, [this](const std::string& text) { OnJsValueReceived.Raise(text); });
}

void UIWebView::OnLateUpdate() {
    if (const SubviewMargins margins = MeasureMargins(); margins != _margins) {
        _margins = margins;
        QuillInAppBrowser::instance().Resize(margins.top, margins.bottom, margins.left, margins.right);
    }
}

void UIWebView::OnDeactivate() {
    if (currentInstance == this) {
        QuillInAppBrowser::instance().BrowserJSCallbackEvent.Unsubscribe(this);
        QuillInAppBrowser::instance().Hide();
        currentInstance = nullptr;
    }
}

SubviewMargins UIWebView::MeasureMargins() {
    worldCorner = GetRect().WorldCorners();
    const auto* canvas = GetNode().GetInParents<engine::ui::Canvas>();
    const auto onScreen = [canvas](engine::Vec3 world) {
        return canvas ? canvas->WorldToScreen(world) : engine::Vec2(world);
    };
    engine::Vec2 low = onScreen(worldCorner[0]);
    engine::Vec2 high = low;
    for (const engine::Vec3& corner : worldCorner) {
        low = glm::min(low, onScreen(corner));
        high = glm::max(high, onScreen(corner));
    }
    const engine::Rect bounds = engine::Rect::FromCorners(low, high);
    minCorner = engine::Vec2i(bounds.Min());
    maxCorner = engine::Vec2i(engine::Screen::Size() - bounds.Max());
    return {.top = maxCorner.y, .bottom = minCorner.y, .left = minCorner.x, .right = maxCorner.x};
}

} // namespace quillora
