#pragma once

#include "maker/club/screens/subscription_screen.hpp"

namespace quillora::subscription {

/// A screen over the panel's content that slides in from the left. Play, or opening any tab, closes it.
class SubscriptionView : public SubscriptionScreen {
public:
    void Show() override;
    /// Hands this view's `OnClosed` handlers on to its successor.
    void MoveEventsToView(SubscriptionView& other);

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    /// Adds the page beside the navigation bar, with its close button, and returns the page.
    engine::Node& AddPage();
};

} // namespace quillora::subscription
