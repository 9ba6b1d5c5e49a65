#pragma once

#include "engine/ui/widgets/button.hpp"
#include "maker/club/config/subscription_data.hpp"

namespace quillora::subscription {

/// While "subscription_override" is saved as 1, the console tab's switches replace those of the document.
void ApplyQaOverrides(AppInfo& info, SubscriptionSettings& settings);

/// The club's tab of the debug console.
void BuildSubscriptionTab(engine::Node& tabNode);

/// A row of that tab: one saved switch, shown by its button's label and colour.
class SubscriptionTabButtonScript final : public engine::Component {
public:
    struct Parts {
        std::string_view setting_name;
        /// The switch is saved under "subscription_" and this.
        std::string_view settings_value;
        engine::ui::Text& textTitle;
        engine::ui::Button& btn;
    };

    explicit SubscriptionTabButtonScript(const Parts& parts);

private:
    void Flip();
    void ShowState() const;

    std::string setting_name;
    std::string settings_value;
    engine::ui::Text& textTitle;
    engine::ui::Button& btn;
    engine::ui::Text& textButton;
    engine::ui::Image& img;
    bool isEnabled = false;
};

/// A button of that tab that applies the documents again, with the switches as they are now.
class ReloadSubscriptionConfig final : public engine::Component {
public:
    explicit ReloadSubscriptionConfig(engine::ui::Button& reloadButton) : reloadButton(reloadButton) {}

    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::ui::Button& reloadButton;
};

} // namespace quillora::subscription
