#pragma once

#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// Insets a stretched rectangle by the chosen notches and by the navigation bar.
class DynamicContainer final : public SafeAreaFollower {
public:
    struct Options {
        bool leftNotch = false;
        bool topNotch = false;
        bool rightNotch = false;
        bool bottomNotch = false;
        bool subscriptionSidebar = false;
        /// In landscape, leaves room for the bar only while the panel is open.
        bool checkIfSubscriptionBarIsOpen = false;
    };

    explicit DynamicContainer(const Options& options);

    void UpdateLayout() override { UpdateOffsets(); }
    void UpdateOffsets();

private:
    Options _options;
};

} // namespace quillora::subscription
