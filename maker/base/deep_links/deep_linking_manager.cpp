#include "maker/base/deep_links/deep_linking_manager.hpp"

#include "engine/platform/application.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora {
namespace {

engine::Ref<DeepLinkingManager> instance;

std::string_view TrimSlashes(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return path.substr(0, path.find_last_not_of('/') + 1);
}

} // namespace

DeepLinkingManager* DeepLinkingManager::Instance() {
    return instance.Get();
}

void DeepLinkingManager::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    SDKDebug::InitDebugService(ServiceName::DeepLinking);
    for (const PlatformDeepLinkData& links : _definition.deep_link_config.platform_deep_link_data) {
        if (links.enabled && links.platform == PlatformUtils::GetCurrentPlatformName()) {
            std::ranges::copy_if(links.deep_links, std::back_inserter(_enabledDeepLinks), &DeepLinkData::enabled);
        }
    }
    for (const engine::Ref<IDeepLinkController>& controller : _definition.controllers) {
        RegisterController(controller);
    }
    engine::Application::LinkActivated().Subscribe(this, &DeepLinkingManager::OnDeepLinkActivated);
    OnDeepLinkActivated(_definition.launch_url);
}

void DeepLinkingManager::RegisterController(engine::Ref<IDeepLinkController> controller) {
    if (!controller) {
        SDKDebug::Log(ServiceName::DeepLinking, "[DeepLinking] Error! Cannot register a null controller");
    } else if (std::ranges::count(_controllers, controller) > 0) {
        SDKDebug::Log(ServiceName::DeepLinking,
                      fmt::format("[DeepLinking] Warning! Deep link controller of type '{}' already registered",
                                  controller->TypeName()));
    } else {
        _controllers.push_back(controller);
        const DLControllerAttribute attribute = controller->Attribute();
        auto routes = std::ranges::find(controller_routes, attribute, &decltype(controller_routes)::value_type::first);
        if (routes == controller_routes.end()) {
            routes = controller_routes.insert(routes, {attribute, {}});
        }
        for (DLRouteAttribute& route : controller->Routes()) {
            routes->second.push_back({controller, std::move(route)});
        }
    }
}

void DeepLinkingManager::OnDeepLinkActivated(std::string_view url) {
    const std::optional<engine::Url> uri = engine::Url::Parse(url);
    if (!uri || !IsUriActive(*uri)) {
        return;
    }
    // A copy, as the route may register controllers.
    const std::optional<RouteMethodInstance> route = FindRoute(*uri);
    const std::optional<DeepLinkArguments> arguments = UriExtensions::ParseQueryString(*uri);
    if (route && arguments) {
        route->Invoke(*arguments);
    }
}

bool DeepLinkingManager::IsUriActive(const engine::Url& uri) const {
    return std::ranges::any_of(_enabledDeepLinks, [&uri](const DeepLinkData& link) {
        return link.scheme == uri.scheme && link.authority == uri.authority &&
               TrimSlashes(link.route) == TrimSlashes(uri.path);
    });
}

std::optional<RouteMethodInstance> DeepLinkingManager::FindRoute(const engine::Url& uri) const {
    const auto routes = std::ranges::find(controller_routes, DLControllerAttribute{uri.scheme, uri.authority},
                                          &decltype(controller_routes)::value_type::first);
    if (routes == controller_routes.end()) {
        return std::nullopt;
    }
    const auto route = std::ranges::find_if(routes->second, [&uri](const RouteMethodInstance& entry) {
        return TrimSlashes(entry.route_attribute.route) == TrimSlashes(uri.path);
    });
    return route == routes->second.end() ? std::nullopt : std::optional(*route);
}

} // namespace quillora
