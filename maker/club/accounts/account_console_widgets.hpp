#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::subscription {

/// Shows the saved account in the club's tab of the debug console.
class SubscriptionTabTextUpdate final : public engine::Component {
public:
    explicit SubscriptionTabTextUpdate(engine::ui::Text& text) : text(text) {}

    void OnUpdate() override;

private:
    engine::ui::Text& text;
};

/// A button of that tab that writes its name into the log.
class SubscriptionTabButtonWithAction final : public engine::Component {
public:
    static constexpr std::string_view ACTIONS[] = {"SignIn", "SignInSilently", "SignOut", "SetConsent", "GetConsent"};

    SubscriptionTabButtonWithAction(std::string_view setting_name, engine::ui::Button& button);
};

} // namespace quillora::subscription
