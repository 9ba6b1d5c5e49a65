#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::hub {

class PopupsManager;

/// All of the hub's popups, closed, in the order in which they can cover each other.
PopupsManager& BuildHubPopups(engine::ui::Parent parent);

} // namespace lumbrook::hub
