#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "maker/base/deep_links/deep_link_controller.hpp"

namespace lumbrook {

/// Answers the game's one link, lumbrook://deeplink/Game. Opening the game is all that it is for.
class DeepLinkingController final : public engine::Component, public quillora::IDeepLinkController {
public:
    std::string_view TypeName() const override { return "DeepLinkingController"; }
    std::optional<quillora::DLControllerAttribute> Attribute() const override {
        return quillora::DLControllerAttribute{"lumbrook", "deeplink"};
    }
    std::vector<std::pair<quillora::DLRouteAttribute, quillora::DLRouteMethod>> Routes() override {
        return {{{"Game"}, OnDeepLinkOpen}};
    }

private:
    static void OnDeepLinkOpen(const quillora::DeepLinkArguments&) { engine::Log::Info("Opened from deep link"); }
};

} // namespace lumbrook
