#pragma once

#include "maker/club/fitting/safe_area_follower.hpp"

namespace quillora::subscription {

/// What the layout sets on a `DynamicContainer`.
struct DynamicContainerOptions {
    bool leftNotch = false;
    bool topNotch = false;
    bool rightNotch = false;
    bool bottomNotch = false;
    bool subscriptionSidebar = false;
    /// In landscape, leaves room for the bar only while the panel is open.
    bool checkIfSubscriptionBarIsOpen = false;
};

/// Insets a stretched rectangle by the chosen notches and by the navigation bar.
class DynamicContainer final : public SafeAreaFollower, public DynamicContainerOptions {
public:
    using Options = DynamicContainerOptions;

    explicit DynamicContainer(const Options& options) : DynamicContainerOptions(options) {}

    void UpdateLayout() override { UpdateOffsets(); }
    void UpdateOffsets();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::ui::RectTransform& rectTransform{GetRect()};
    /// The nearest above it, found when it is enabled.
    engine::Ref<engine::ui::Canvas> canvas;
};

} // namespace quillora::subscription
