#include "game/hub/world/house/capsule_spine_animator.hpp"

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Above the foot, as deep as a gift box stands in the same water.
constexpr float WATER_DEPTH = 0.16F;

} // namespace

void CapsuleSpineAnimator::SetInWater(bool isInWater) {
    _isInWater = isInWater;
    SpineRenderer().SetWaterLevel(isInWater ? std::optional(SpineRenderer().GetNode().Position().y + WATER_DEPTH)
                                            : std::nullopt);
}

} // namespace lumbrook::hub
