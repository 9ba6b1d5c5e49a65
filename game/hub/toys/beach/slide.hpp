#pragma once

#include "engine/tween/path.hpp"
#include "game/hub/toys/base/toy_states_manager_base.hpp"

namespace lumbrook::hub {

enum class SlideStates { RunToLadder, ClimbUp, Slide };

/// Its character runs to the ladder, leaps up and slides down, again and again.
class Slide final : public ToyStatesManagerBase<SlideStates> {
public:
    /// The share of the way down by which the sliding pose starts early.
    static constexpr float IN_AIR_ANIMATION_OFFSET = 0.2F;

    /// `slidePath` is both the leap and the way down.
    Slide(const ToyDefinition& definition, engine::PathDef runPath, engine::PathDef slidePath)
        : ToyStatesManagerBase(definition), runPathPositions(std::move(runPath)),
          slidePathPositions(std::move(slidePath)) {}

private:
    engine::Seconds GetStateAction(SlideStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& /*character*/) override {}
    void OnInteractionInterrupted() override {}
    void OnInteractionResumed() override;

    engine::Seconds OnRunToLadderState(CharControllerBase& character);
    engine::Seconds OnClimbUpState(CharControllerBase& character);
    engine::Seconds OnSlideState(CharControllerBase& character);
    /// The time that the path gives to the way down.
    engine::Seconds SlideTime(CharControllerBase& character) const;

    const engine::Vec3 toyScaleOnSlide{1.07F, 0.93F, 1};
    const engine::Vec3 charScaleOnJump{0.82F, 1.18F, 1};
    const engine::Vec3 charScaleOnSlide{0.88F, 1.12F, 1};
    /// Degrees.
    const engine::Vec3 charRotationOnJump{45, 0, 4.5F};
    const engine::Vec3 charRotationOnSlide{45, 0, -20};
    /// From the seat to the ladder, and from the leap to the foot of the slide.
    engine::PathDef runPathPositions;
    engine::PathDef slidePathPositions;
};

} // namespace lumbrook::hub
