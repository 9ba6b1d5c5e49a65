#pragma once

#include "engine/scene/node.hpp"
#include "maker/club/panel/content_tab_type.hpp"

namespace quillora::subscription {

/// One tab of the panel.
struct ContentTab {
    ContentTabType type;
    std::string_view name;
    /// Whether its data allows showing it.
    bool (*isReady)();
    /// Fills the tab's node, a rectangle over the panel's content area.
    void (*build)(engine::Node& tab);
};

/// None for Play and None.
const ContentTab* FindContentTab(ContentTabType type);

} // namespace quillora::subscription
