#pragma once

#include "maker/club/screens/subscription_screen.hpp"

namespace quillora::subscription {

/// A screen over the panel's content that slides in from the left. Play, or opening any tab, closes it.
class SubscriptionView : public SubscriptionScreen {
public:
    /// The name of a view's layout for the panel's orientation.
    static std::string GetViewName(std::string_view name);

    void Show() override;
    /// Hands this view's `OnClosed` handlers on to its successor.
    void MoveEventsToView(SubscriptionView& other);

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    /// Makes a view of this layout in the current scene, and shows it.
    template <class Screen, class... Args>
    static Screen& Create(std::string_view name, Args&&... args) {
        return SubscriptionScreen::Create<Screen>(GetViewName(name), std::forward<Args>(args)...);
    }

    /// Adds the page beside the navigation bar, with its close button, and returns the page.
    engine::Node& AddPage();
};

} // namespace quillora::subscription
