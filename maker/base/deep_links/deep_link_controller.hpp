#pragma once

#include "maker/base/deep_links/deep_link_arguments.hpp"

#include "engine/core/ref.hpp"
#include "engine/platform/links.hpp"

#include <functional>
#include <utility>

namespace quillora {

/// The links that a controller answers: `<scheme>://<authority>/...`.
struct DLControllerAttribute {
    std::string scheme = engine::DEFAULT_LINK_SCHEME;
    std::string authority;

    bool operator==(const DLControllerAttribute&) const = default;
};

struct DLRouteAttribute {
    /// The link's path; a "/" at either end does not count.
    std::string route;
};

class IDeepLinkController;

/// What a route calls, with the link's query.
using DLRouteMethod = std::function<void(const DeepLinkArguments&)>;

/// A route of a registered controller, as it was found when the controller was registered.
struct RouteMethodInstance {
    /// Held weakly: a controller that is gone answers nothing.
    engine::Ref<IDeepLinkController> class_instance;
    DLRouteMethod method;
    DLRouteAttribute route_attribute;

    void Invoke(const DeepLinkArguments& arguments) const {
        if (class_instance) {
            method(arguments);
        }
    }
};

/// Implemented by components that answer deep links.
class IDeepLinkController {
public:
    virtual ~IDeepLinkController() = default;

    /// For the log.
    virtual std::string_view TypeName() const = 0;
    /// None for a controller that names no links; it cannot be registered.
    virtual std::optional<DLControllerAttribute> Attribute() const { return std::nullopt; }
    /// Of two equal routes, the first is called.
    virtual std::vector<std::pair<DLRouteAttribute, DLRouteMethod>> Routes() = 0;
};

} // namespace quillora
