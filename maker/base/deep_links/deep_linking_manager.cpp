/*
 * Sends a link through two separate filters before any controller hears of it. The configuration
 * gives the list of enabled links, and the registered controllers give the routes; a link has to
 * match both. OnCreate prepares the two lists, subscribes to later links and then handles the
 * launch link in the same way as those. The query is parsed only once a route is found.
 */
#include "maker/base/deep_links/deep_linking_manager.hpp"

#include "engine/platform/application.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora {
namespace {

std::string_view TrimSlashes(std::string_view path) {
    // "//shop/item/" becomes "shop/item". For a path of slashes alone both searches find nothing,
    // and the result is empty, so "/" and "" count as the same route.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return path.substr(0, path.find_last_not_of('/') + 1);
}

} // namespace

void DeepLinkingManager::OnCreate() {
    // A second manager stops here, before it subscribes, so a link is not answered twice.
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    SDKDebug::InitDebugService(ServiceName::DeepLinking);
    current_platform = "android";
    for (const PlatformDeepLinkData& links : deep_link_config.platform_deep_link_data) {
        // Both switches count: a disabled platform entry hides its links even where they are
        // enabled themselves.
        if (links.enabled && links.platform == current_platform) {
            std::ranges::copy_if(links.deep_links, std::back_inserter(enabled_deep_links), &DeepLinkData::enabled);
        }
    }
    for (const engine::Ref<IDeepLinkController>& controller : controllers) {
        RegisterController(controller);
    }
    engine::Application::LinkActivated().Subscribe(this, &DeepLinkingManager::OnDeepLinkActivated);
    // Has to come last, because it needs the enabled links and the routes filled in above. A
    // launch link without a match is not kept for controllers that register later.
    OnDeepLinkActivated(_launchUrl);
}

void DeepLinkingManager::RegisterController(engine::Ref<IDeepLinkController> controller) {
    if (!controller) {
        SDKDebug::Log(ServiceName::DeepLinking, "[DeepLinking] Error! Cannot register a null controller");
    } else if (std::ranges::count(deep_link_controller_instances, controller) > 0) {
        SDKDebug::Log(ServiceName::DeepLinking,
                      fmt::format("[DeepLinking] Warning! Deep link controller of type '{}' already registered",
                                  controller->TypeName()));
    } else {
        // Added before its routes are mapped, so a controller without an attribute gets the
        // "already registered" warning on a second try.
        deep_link_controller_instances.push_back(controller);
        MapRoutes(controller);
    }
}

void DeepLinkingManager::MapRoutes(engine::Ref<IDeepLinkController> controller) {
    const std::optional<DLControllerAttribute> attribute = controller->Attribute();
    if (!attribute) {
        SDKDebug::Log(ServiceName::DeepLinking,
                      fmt::format("[DeepLinking] Error! Cannot register controller. Class '{}' is missing {}",
                                  controller->TypeName(), "DLControllerAttribute"));
        return;
    }
    auto routes = std::ranges::find(controller_routes, *attribute, &decltype(controller_routes)::value_type::first);
    if (routes == controller_routes.end()) {
        // Inserting may move the whole vector, so the iterator is replaced by the one that insert
        // returns.
        routes = controller_routes.insert(routes, {*attribute, {}});
    }
    for (auto& [route, method] : controller->Routes()) {
        routes->second.push_back({controller, std::move(method), std::move(route)});
    }
}

void DeepLinkingManager::OnDeepLinkActivated(std::string_view url) {
    const std::optional<engine::Url> uri = engine::Url::Parse(url);
    if (!uri || !IsUriActive(*uri)) {
        return;
    }
    // A copy, as the route may register controllers.
    const std::optional<RouteMethodInstance> route = FindRoute(*uri);
    if (!route) {
        return;
    }
    std::map<std::string, std::string> pairs;
    // Only the parsing is guarded. An exception that the route itself throws is not swallowed
    // here.
    try {
        pairs = UriExtensions::ParseQueryString(*uri);
    } catch (const std::invalid_argument&) {
        // A name given twice makes the link unusable.
        return;
    }
    route->Invoke(DeepLinkArguments(std::move(pairs)));
}

bool DeepLinkingManager::IsUriActive(const engine::Url& uri) const {
    return std::ranges::any_of(enabled_deep_links, [&uri](const DeepLinkData& link) {
        // Scheme and authority must be equal to the letter, including case; only the path is
        // compared loosely, without its outer slashes.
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
    // Takes the first match, so of two controllers that share an attribute and a route the one
    // registered earlier answers.
    const auto route = std::ranges::find_if(routes->second, [&uri](const RouteMethodInstance& entry) {
        return TrimSlashes(entry.route_attribute.route) == TrimSlashes(uri.path);
    });
    return route == routes->second.end() ? std::nullopt : std::optional(*route);
}

} // namespace quillora
