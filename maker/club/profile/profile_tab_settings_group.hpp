#pragma once

#include "maker/base/indicators/indicator_controller.hpp"
#include "maker/club/widgets/toggle_button.hpp"

namespace quillora::subscription {

/// Binds switches to the saved settings.
class ProfileTabSettingsGroup final : public engine::Component {
public:
    using Switches = std::vector<std::pair<IndicatorType, ToggleButton*>>;

    explicit ProfileTabSettingsGroup(Switches switches) : _switches(std::move(switches)) {}

    void OnActivate() override;
    void OnDeactivate() override { _whileActive.Renew(); }

private:
    Switches _switches;
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
