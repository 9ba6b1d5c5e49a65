#pragma once

#include "engine/ui/layout/linear_layout.hpp"
#include "maker/club/screens/subscription_screen.hpp"

namespace quillora::subscription {

/// A dialog that slides up from below, drawn above everything that was opened before it.
class SubscriptionPopup : public SubscriptionScreen {
public:
    static inline engine::Event<SubscriptionPopup&> OnAnyPopupOpened;

    /// The name of a popup's layout for the panel's orientation; landscape popups have one layout.
    static std::string GetPopupName(std::string_view name);

    void Show() override;

    void OnActivate() override;

protected:
    /// Makes a popup of this layout in the current scene, and shows it.
    template <class Screen, class... Args>
    static Screen& Create(std::string_view name, Args&&... args) {
        return SubscriptionScreen::Create<Screen>(GetPopupName(name), std::forward<Args>(args)...);
    }

    /// Dims the screen, and adds a card with a close button. Returns the card's column.
    engine::ui::LinearLayout& AddCard(float width);
};

} // namespace quillora::subscription
