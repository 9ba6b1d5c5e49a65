#pragma once

#include "engine/tween/curve.hpp"
#include "engine/tween/path.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

class ToyBall;

enum class BasketballState { Throw, HitOrMiss };
ENGINE_ENUM(BasketballAnimation, Idle, Click, Score01, Score02, Score03, Miss);
/// Its animation table is the one of its rig file.
struct BasketballAnimationData final : SpineAnimationData<BasketballAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct BasketballAnimationsDataHolder final : SpineAnimationsDataHolder<BasketballAnimationData, BasketballAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class BasketballSpineAnimator final
    : public SpineSkeletonAnimatorBase<BasketballAnimationsDataHolder, BasketballAnimationData, BasketballAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A hoop at which its character throws over and over; three throws in four go in.
class Basketball final : public ToySpineAnimatorBase<BasketballSpineAnimator, BasketballAnimationsDataHolder,
                                                     BasketballAnimationData, BasketballAnimation, BasketballState> {
public:
    /// What the hoop's scene gives it. Each path's first transform is skipped; the rest is the flight, a waypoint
    /// followed by its two control points. The first transform of the missing path is where the ball waits.
    struct Parts {
        ToyBall& ballRenderer;
        std::vector<engine::Node*> ballPathHit;
        std::vector<engine::Node*> ballPathMiss;
        engine::Curve ballMoveEase;
        const YardToysSoundsPackData* soundsPack = &YardToysSoundsPackData::Get();
    };

    static constexpr engine::Seconds THROW_STATE_DURATION_BASE = 0.975F;
    static constexpr engine::Seconds HIT_STATE_DURATION_BASE = 0.9F;
    static constexpr engine::Seconds PATH_ANIM_DURATION = 0.75F;
    static constexpr engine::Seconds PATH_ANIM_DELAY = 0.4F;
    static constexpr engine::Seconds BALL_APPEAR_ANIM_DURATION = 0.45F;
    static constexpr engine::Seconds BALL_HIDE_ANIM_DURATION = 0.15F;
    static constexpr engine::Seconds BLOB_DELAY_REDUCTION = 0.2F;
    static constexpr float HIT_CHANCE = 0.75F;

    Basketball(const RiggedToyDefinition& definition, Parts parts);

    void Init(const EnergyAccumulationDataHolder& energyAccumulationData) override;

private:
    engine::Seconds GetStateAction(BasketballState state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override { _customState = BasketballState::Throw; }

    engine::Seconds OnThrow();
    engine::Seconds OnHit();
    void ToggleBallRenderer(bool isEnabled);
    void ResetBallPosition();
    BasketballAnimation GetBasketballAnimation() const;

    ToyBall& ballRenderer;
    std::vector<engine::Node*> ballPathHit;
    std::vector<engine::Node*> ballPathMiss;
    engine::Curve ballMoveEase;
    const YardToysSoundsPackData* soundsPack;
    engine::Vec3 BALL_ROTATION;
    bool willHit = false;
    std::vector<engine::Vec3> ballPathHitPositions;
    std::vector<engine::Vec3> ballPathMissPositions;
};

} // namespace lumbrook::hub
