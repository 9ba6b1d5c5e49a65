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
    }
}

void DeepLinkingManager::OnDeepLinkActivated(std::string_view url) {
    const std::optional<engine::Url> uri = engine::Url::Parse(url);
    if (!uri || !IsUriActive(*uri)) {
        return;
    }
    const std::optional<DLRouteAttribute> route = FindRoute(*uri);
    const std::optional<DeepLinkArguments> arguments = DeepLinkArguments::ParseQueryString(uri->query);
    if (route && arguments) {
        route->method(*arguments);
    }
}

bool DeepLinkingManager::IsUriActive(const engine::Url& uri) const {
    return std::ranges::any_of(_enabledDeepLinks, [&uri](const DeepLinkData& link) {
        return link.scheme == uri.scheme && link.authority == uri.authority &&
               TrimSlashes(link.route) == TrimSlashes(uri.path);
    });
}

std::optional<DLRouteAttribute> DeepLinkingManager::FindRoute(const engine::Url& uri) const {
    for (const engine::Ref<IDeepLinkController>& controller : _controllers) {
        if (!controller || controller->Attribute() != DLControllerAttribute{uri.scheme, uri.authority}) {
            continue;
        }
        for (const DLRouteAttribute& route : controller->Routes()) {
            if (TrimSlashes(route.route) == TrimSlashes(uri.path)) {
                return route;
            }
        }
    }
    return std::nullopt;
}

} // namespace quillora
