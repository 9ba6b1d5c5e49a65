#pragma once

#include "game/hub/world/grid/cell.hpp"

#include <optional>
#include <span>

namespace lumbrook::hub {

/// The cheapest way over cells that are neither occupied nor of a forbidden type, by A*. The result leaves the start
/// out, unless it is the target too. All the cells involved must be elements of `cells`.
std::optional<std::vector<const Cell*>> FindPath(std::span<const Cell> cells, const Cell& start, const Cell& target,
                                                 CellType forbiddenTypes);

} // namespace lumbrook::hub
