#include "maker/club/panel/content_tabs.hpp"

namespace quillora::subscription {

const ContentTab* FindContentTab(ContentTabType type) {
    static const std::vector<ContentTab> tabs = {};
    const auto found = std::ranges::find(tabs, type, &ContentTab::type);
    return found == tabs.end() ? nullptr : &*found;
}

} // namespace quillora::subscription
