/*
 * Turns a decoration's bare name into its full resource path and looks that up among the hub's
 * templates.
 */
#include "game/hub/world/root/hub_resources_loader.hpp"

#include "game/hub/world/decorations/decorations_layout.hpp"

namespace lumbrook::hub {

const DecorationTemplate* HubResourcesLoader::LoadDecoration(std::string_view name) {
    const std::string path = std::string(DECORATIONS_LOAD_PATH).append(name);
    return DecorationResources().Find(path);
}

} // namespace lumbrook::hub
