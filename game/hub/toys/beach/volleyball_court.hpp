#pragma once

#include "engine/tween/curve.hpp"
#include "engine/tween/path.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

class ToyBall;

enum class VolleyballStates { HitFromLeft, HitFromRight, SoloLeft, SoloRight };
ENGINE_ENUM(VolleyballAnimations, Idle, HitFromLeft, HitFromRight);
/// Its animation table is the one of its rig file.
struct VolleyballCourtAnimationData final : SpineAnimationData<VolleyballAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct VolleyballAnimationsDataHolder final
    : SpineAnimationsDataHolder<VolleyballCourtAnimationData, VolleyballAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class VolleyballCourtSpineAnimator final
    : public SpineSkeletonAnimatorBase<VolleyballAnimationsDataHolder, VolleyballCourtAnimationData,
                                       VolleyballAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Two players pass a ball over the net; one alone bumps it straight up. The main seat is the left one.
class VolleyballCourt final
    : public ToySpineAnimatorBase<VolleyballCourtSpineAnimator, VolleyballAnimationsDataHolder,
                                  VolleyballCourtAnimationData, VolleyballAnimations, VolleyballStates> {
public:
    enum class BallHitTypes { Hand, Head };

    /// What the court's scene gives it. Each path starts where the ball waits before that hit; the rest is the
    /// flight, a waypoint followed by its two control points.
    struct Parts {
        ToyBall& ballRenderer;
        engine::Node& ballPointLeft;
        engine::Node& ballPointRight;
        std::vector<engine::Node*> ballPathLeft;
        std::vector<engine::Node*> ballPathRight;
        engine::Curve ballMoveEase;
        const BeachToysSoundsPackData* soundsPack = &BeachToysSoundsPackData::Get();
    };

    /// A header meets an adult higher up, and so sooner.
    static constexpr float STATE_DURATION_MODIFIER = 0.75F;
    static constexpr engine::Seconds PATH_ANIM_DURATION = 0.85F;
    static constexpr engine::Seconds PATH_ANIM_DELAY = 0.2F;
    static constexpr engine::Seconds BALL_APPEAR_ANIM_DURATION = 0.45F;
    static constexpr engine::Seconds BALL_HIDE_ANIM_DURATION = 0.15F;

    VolleyballCourt(const RiggedToyDefinition& definition, Parts parts);

    void PlayScaleUpAnimation() override;
    void Init(const EnergyAccumulationDataHolder& energyAccumulationData) override;
    BallHitTypes HitType() const { return hitType; }

private:
    engine::Seconds GetStateAction(VolleyballStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override;

    engine::Seconds OnHitFromLeftState();
    engine::Seconds OnHitFromRightState();
    /// Both hits: the one from the main seat and its mirror from the other.
    engine::Seconds OnHitState(Entry hitterEntry);
    engine::Seconds OnSoloState();
    void InitCustomState();
    void ResetBallPosition();
    void ToggleBallRenderer(bool isEnabled);
    void SetRandomHitType();
    /// The hit of the player who plays the ball in that direction.
    CharAnimations GetCharAnimation(Directions direction) const;
    void PlaySound(BeachToySound sound);
    bool IsBallOnLeft() const;

    ToyBall& ballRenderer;
    engine::Node& ballPointLeft;
    engine::Node& ballPointRight;
    std::vector<engine::Node*> ballPathLeft;
    std::vector<engine::Node*> ballPathRight;
    engine::Curve ballMoveEase;
    const BeachToysSoundsPackData* soundsPack;
    engine::Vec3 ballRotationToLeft;
    engine::Vec3 ballRotationToRight;
    BallHitTypes hitType = BallHitTypes::Hand;
    std::vector<engine::Vec3> ballPathLeftPositions;
    std::vector<engine::Vec3> ballPathRightPositions;
};

} // namespace lumbrook::hub
