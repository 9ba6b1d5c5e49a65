#pragma once

#include "maker/base/deep_links/deep_link_arguments.hpp"

#include "engine/core/ref.hpp"

#include <functional>

namespace quillora {

/// The links that a controller answers: `<scheme>://<authority>/...`.
struct DLControllerAttribute {
    std::string scheme;
    std::string authority;

    bool operator==(const DLControllerAttribute&) const = default;
};

struct DLRouteAttribute {
    /// The link's path; a "/" at either end does not count.
    std::string route;
    std::function<void(const DeepLinkArguments&)> method;
};

class IDeepLinkController;

/// A route of a registered controller, as it was found when the controller was registered.
struct RouteMethodInstance {
    /// Held weakly: a controller that is gone answers nothing.
    engine::Ref<IDeepLinkController> class_instance;
    DLRouteAttribute route_attribute;

    void Invoke(const DeepLinkArguments& arguments) const {
        if (class_instance) {
            route_attribute.method(arguments);
        }
    }
};

/// Implemented by components that answer deep links.
class IDeepLinkController {
public:
    virtual ~IDeepLinkController() = default;

    /// For the log.
    virtual std::string_view TypeName() const = 0;
    virtual DLControllerAttribute Attribute() const = 0;
    /// Of two equal routes, the first is called.
    virtual std::vector<DLRouteAttribute> Routes() = 0;
};

} // namespace quillora
