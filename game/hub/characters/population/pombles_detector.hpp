#pragma once

#include "engine/render/bounds.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"

/// Searches among characters. Results keep the list's order, and of equals the earlier wins. A free character has no
/// intention and stands or walks.
namespace lumbrook::hub::PomblesDetector {

PombleList FindPomblesInCircle(const PombleList& pombles, engine::Vec3 targetPos, float radius,
                               const CharControllerBase* ignored = nullptr);
PombleList FindPomblesInBounds(const PombleList& pombles, const engine::Bounds& bounds,
                               const CharControllerBase* ignored = nullptr);
CharControllerBase* FindPombleOfType(const PombleList& pombles, PombleType pombleType, CharType charType,
                                     const CharControllerBase* ignored = nullptr);
CharControllerBase* FindClosestPomble(const PombleList& pombles, engine::Vec3 targetPos, float maxDistance,
                                      const CharControllerBase* ignored = nullptr);
CharControllerBase* FindClosestFreePomble(const PombleList& pombles, engine::Vec3 targetPos, float maxDistance,
                                          const CharControllerBase* ignored = nullptr);
CharControllerBase* FindAnyFreePomble(const PombleList& pombles, const CharControllerBase* ignored = nullptr);

} // namespace lumbrook::hub::PomblesDetector
