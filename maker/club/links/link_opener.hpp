#pragma once

#include <string>

namespace quillora::subscription {

class LinkOpener {
public:
    /// In the in-app browser, or else by handing the link to the system.
    static void TryOpen(const std::string& link, bool forceOpenExternally = false);
    /// An absolute http or https address.
    static bool IsWebAddress(std::string_view link);
};

} // namespace quillora::subscription
