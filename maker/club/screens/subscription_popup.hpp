#pragma once

#include "engine/ui/layout/linear_layout.hpp"
#include "maker/club/screens/subscription_screen.hpp"

namespace quillora::subscription {

/// A dialog that slides up from below, drawn above everything that was opened before it.
class SubscriptionPopup : public SubscriptionScreen {
public:
    static inline engine::Event<SubscriptionPopup&> OnAnyPopupOpened;

    void Show() override;

    void OnActivate() override;

protected:
    /// Dims the screen, and adds a card with a close button. Returns the card's column.
    engine::ui::LinearLayout& AddCard(float width);
};

} // namespace quillora::subscription
