#pragma once

#include "engine/scene/component.hpp"

#include <string_view>

namespace quillora {

/// Sits in the maker's start scene and puts the games club's entry beside itself, when the club offers one.
class StartSceneController final : public engine::Component {
public:
    static constexpr std::string_view SUBSCRIPTION_PANEL = "SubscriptionPanel";
    static constexpr std::string_view SUBSCRIPTION_BUTTON = "SubscriptionButton";

    struct Definition {
        /// Leaves the club's button hidden, for a scene that offers the club its own way.
        bool disable_default_subscription_panel = false;
    };

    StartSceneController() : StartSceneController(Definition{.disable_default_subscription_panel = false}) {}
    explicit StartSceneController(Definition definition) : _definition(definition) {}

    void OnFirstRun() override;

private:
    Definition _definition;
};

} // namespace quillora
