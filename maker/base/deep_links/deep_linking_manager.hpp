#pragma once

#include "engine/net/url.hpp"
#include "engine/scene/component.hpp"
#include "engine/storage/record.hpp"
#include "maker/base/deep_links/deep_link_controller.hpp"

namespace quillora {

struct DeepLinkData {
    bool enabled = false;
    std::string scheme;
    std::string authority;
    std::string route;

    ENGINE_RECORD(enabled, scheme, authority, route)
};

struct PlatformDeepLinkData {
    bool enabled = false;
    std::string platform;
    std::vector<DeepLinkData> deep_links;

    ENGINE_RECORD(enabled, platform, deep_links)
};

/// Which links the app answers at all. Only the list is read; the scheme and authority are what its editor proposes
/// for a new entry.
struct DeepLinkConfigObject {
    std::string scheme = engine::DEFAULT_LINK_SCHEME;
    std::string authority = "mylink";
    std::vector<PlatformDeepLinkData> platform_deep_link_data;

    ENGINE_RECORD(scheme, authority, platform_deep_link_data)
};

/// Passes each enabled link that reaches the app to the matching route of a registered controller. Any other link is
/// ignored in silence.
class DeepLinkingManager final : public engine::Component {
public:
    struct Definition {
        DeepLinkConfigObject deep_link_config;
        /// Those that must hear of the launch link have to be listed here.
        std::vector<engine::Ref<IDeepLinkController>> controllers;
        /// The link that opened the app, if any.
        std::string launch_url;
    };

    explicit DeepLinkingManager(Definition definition)
        : deep_link_config(std::move(definition.deep_link_config)), controllers(std::move(definition.controllers)),
          _launchUrl(std::move(definition.launch_url)) {}

    /// The live manager; a later one destroys its node.
    static inline engine::Ref<DeepLinkingManager> instance;

    /// It is held weakly.
    void RegisterController(engine::Ref<IDeepLinkController> controller);
    void OnDeepLinkActivated(std::string_view url);
    bool IsUriActive(const engine::Url& uri) const;

    void OnCreate() override;

    DeepLinkConfigObject deep_link_config;
    /// Registered when the manager is set up.
    std::vector<engine::Ref<IDeepLinkController>> controllers;
    /// The platform whose links are enabled.
    std::string current_platform;
    /// Fixed when the manager is set up.
    std::vector<DeepLinkData> enabled_deep_links;
    std::vector<engine::Ref<IDeepLinkController>> deep_link_controller_instances;
    /// Controllers with equal attributes share one list, in the order they were registered.
    std::vector<std::pair<DLControllerAttribute, std::vector<RouteMethodInstance>>> controller_routes;

private:
    /// The controller stays registered even if it names no links.
    void MapRoutes(engine::Ref<IDeepLinkController> controller);
    std::optional<RouteMethodInstance> FindRoute(const engine::Url& uri) const;

    std::string _launchUrl;
};

} // namespace quillora
