#pragma once

#include "game/claw/claws/animators/big_claws_animator.hpp"
#include "game/claw/claws/claw_controller_base.hpp"

namespace lumbrook::claw {

/// Two wide claws that reach deeper into the pile; only their animator sets them apart.
class BigClawsController final : public ClawControllerBase<BigClawsAnimator, BigClawsAnimationData> {
public:
    using ClawControllerBase::ClawControllerBase;

private:
    bool IsItemCollectedOnGrabAnimationEnd() const override { return true; }
    bool IsCollectedItemAnimationOptimized() const override { return true; }
};

} // namespace lumbrook::claw
