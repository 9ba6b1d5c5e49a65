#pragma once

#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/toys/base/toy_states_manager_base.hpp"

#include <vector>

namespace lumbrook::hub {

enum class SlideStates { RunToLadder, ClimbUp, Slide };

/// Its character runs to the ladder, leaps up and slides down, again and again.
class Slide final : public ToyStatesManagerBase<SlideStates> {
public:
    /// The share of the way down by which the sliding pose starts early.
    static constexpr float IN_AIR_ANIMATION_OFFSET = 0.2F;

    /// Each path starts where the character rests before it; the rest is the way, a waypoint followed by its two
    /// control points. `slidePath` is both the leap and the way down.
    Slide(const ToyDefinition& definition, std::vector<engine::Node*> runPath, std::vector<engine::Node*> slidePath,
          const BeachToysSoundsPackData& soundsPack = BeachToysSoundsPackData::Get())
        : ToyStatesManagerBase(definition), runPath(std::move(runPath)), slidePath(std::move(slidePath)),
          soundsPack(soundsPack) {}

    void Init(const EnergyAccumulationDataHolder& energyAccumulationData) override;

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
    void PlaySound(BeachToySound sound) const;

    std::vector<engine::Node*> runPath;
    std::vector<engine::Node*> slidePath;
    const BeachToysSoundsPackData& soundsPack;
    const engine::Vec3 toyScaleOnSlide{1.07F, 0.93F, 1};
    const engine::Vec3 charScaleOnJump{0.82F, 1.18F, 1};
    const engine::Vec3 charScaleOnSlide{0.88F, 1.12F, 1};
    /// Degrees.
    const engine::Vec3 charRotationOnJump{45, 0, 4.5F};
    const engine::Vec3 charRotationOnSlide{45, 0, -20};
    /// From the seat to the ladder, and from the leap to the foot of the slide: the world positions of the paths,
    /// taken once the slide stands in its place.
    std::vector<engine::Vec3> runPathPositions;
    std::vector<engine::Vec3> slidePathPositions;
};

} // namespace lumbrook::hub
