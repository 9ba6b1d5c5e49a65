#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// A banner that drops in from the top with a message and leaves after three seconds.
class WarningHeaderPopup final : public SubscriptionPopup {
public:
    /// One layout for both orientations.
    static void Open(std::string_view message) {
        SubscriptionScreen::Create<WarningHeaderPopup>("WarningHeaderPopup", message);
    }

    explicit WarningHeaderPopup(std::string_view message);

    /// Shows the message, then slides in.
    void Show() override;
    void Close() override;

    engine::ui::Text& text;

private:
    std::string _message;
    /// How long the banner stays before it leaves.
    engine::Seconds closeAfter = 3;
};

} // namespace quillora::subscription
