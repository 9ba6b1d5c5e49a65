#pragma once

#include <string_view>

namespace quillora::subscription {

/// A short message at the top of the screen that fades by itself. A new one replaces the one shown.
class ToastSystem {
public:
    static void Show(std::string_view message);
};

} // namespace quillora::subscription
