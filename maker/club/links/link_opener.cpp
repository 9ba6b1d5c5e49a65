/*
 * Sends a link to the in-app browser or to the device, and tells whether a string is an absolute
 * web address.
 */
#include "maker/club/links/link_opener.hpp"

#include "engine/net/url.hpp"
#include "engine/platform/device.hpp"
#include "maker/base/browser/quill_in_app_browser.hpp"

namespace quillora::subscription {

void LinkOpener::TryOpen(const std::string& link, bool forceOpenExternally) {
    if (forceOpenExternally) {
        engine::Device::OpenUrl(link);
    } else {
        QuillInAppBrowser::instance().OpenURL(link);
    }
}

bool LinkOpener::IsWebAddress(std::string_view link) {
    const auto url = engine::Url::Parse(link);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->authority.empty();
}

} // namespace quillora::subscription
