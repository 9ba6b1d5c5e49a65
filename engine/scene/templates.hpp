#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.hpp"

namespace engine {

/// Named recipes for a piece of scene that a package offers to whoever wants a copy, without either knowing the
/// other. Register them at process start.
class Templates {
public:
    /// Fills the new node, which already bears the template's name.
    using Builder = std::function<void(Node& instance)>;

    static void Register(std::string_view name, Builder builder);
    static bool Exists(std::string_view name);
    /// A new copy under `parent`; none for a name that was never registered.
    static Node* Instantiate(std::string_view name, Node& parent);
};

} // namespace engine
