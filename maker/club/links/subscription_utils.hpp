#pragma once

#include <string>
#include <string_view>

namespace quillora::subscription {

class SubscriptionUtils {
public:
    /// The sorting order of views, below every popup.
    static constexpr int CANVAS_VIEWS_ORDER = 195;
    /// The next popup's sorting order. It only rises.
    static inline int CanvasSortOrder = 200;

    static bool IsEmailValid(std::string_view email);
    /// `message` gets a line for each rule that is broken.
    static bool IsPasswordValid(std::string_view input, std::string& message);
};

} // namespace quillora::subscription
