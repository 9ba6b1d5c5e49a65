#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"

namespace lumbrook::hub {

enum class DJState { Idle, Active, Party };

ENGINE_ENUM(DJBoothAnimations, active, idle, party);
ENGINE_ENUM(DiscoFloorAnimations, idle, active01, active02);

/// A piece of scenery that loops one animation for each state of the DJ.
template <auto IDLE, auto ACTIVE, auto PARTY>
class DJScenery final : public SpineSkeletonAnimatorBase<decltype(IDLE)> {
public:
    explicit DJScenery(engine::SkeletonRenderer& skeleton) : SpineSkeletonAnimatorBase<decltype(IDLE)>(skeleton) {
        Show(DJState::Idle);
    }

    void Show(DJState state) {
        this->PlayAnimation(state == DJState::Idle ? IDLE : (state == DJState::Active ? ACTIVE : PARTY), 0, true);
    }
};

using HouseSpinePart = DJScenery<DJBoothAnimations::idle, DJBoothAnimations::active, DJBoothAnimations::party>;
using DiscoFloor =
    DJScenery<DiscoFloorAnimations::idle, DiscoFloorAnimations::active01, DiscoFloorAnimations::active02>;

} // namespace lumbrook::hub
