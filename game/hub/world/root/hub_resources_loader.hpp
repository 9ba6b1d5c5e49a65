#pragma once

#include "engine/scene/node.hpp"

#include <functional>
#include <string_view>

namespace lumbrook::hub {

class Decoration;

/// Builds a decoration on a node that stands where it belongs.
using DecorationTemplate = std::function<Decoration&(engine::Node&)>;

/// Finds the hub's templates by their resource path. They are composed in C++ and known from the first look-up on.
class HubResourcesLoader {
public:
    static constexpr std::string_view HUB_AREA_RESOURCES = "HubArea/";
    static constexpr std::string_view DECORATIONS_LOAD_PATH = "HubArea/Decorations/";

    /// None for a name that no decoration has.
    static const DecorationTemplate* LoadDecoration(std::string_view name);
};

} // namespace lumbrook::hub
