#pragma once

#include "engine/tween/path.hpp"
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
    /// Where the ball goes on one player's side, in the world.
    struct Side {
        engine::Vec3 ballRest{0};
        /// The top of a solo bump.
        engine::Vec3 ballPoint{0};
        engine::PathDef ballPath{};
    };

    VolleyballCourt(const RiggedToyDefinition& definition, ToyBall& ball, Side left, Side right)
        : ToySpineAnimatorBase(definition), _ball(ball), _left(std::move(left)), _right(std::move(right)) {}

    void Init(const EnergyAccumulationDataHolder& data) override;
    void PlayScaleUpAnimation() override;

private:
    enum class BallHitTypes { Hand, Head };

    engine::Seconds GetStateAction(VolleyballStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase&) override { StopPlay(); }
    void OnInteractionInterrupted() override { StopPlay(); }
    void OnInteractionResumed() override { StartPlay(); }

    void StartPlay();
    void StopPlay();
    void InitCustomState();
    bool CanPlay(Entry entry) const;
    engine::Seconds OnHitFromLeftState() { return OnHitState(Entry::Main); }
    engine::Seconds OnHitFromRightState() { return OnHitState(Entry::Secondary); }
    engine::Seconds OnHitState(Entry hitterEntry);
    engine::Seconds OnSoloState(CharControllerBase& player);
    void SetRandomHitType();
    /// The hit of the player who plays the ball in that direction.
    CharAnimations GetCharAnimation(Directions direction) const;
    void ResetBallPosition();
    void ToggleBallRenderer(bool isEnabled);
    bool IsBallOnLeft() const;
    const Side& BallSide() const { return IsBallOnLeft() ? _left : _right; }

    ToyBall& _ball;
    Side _left;
    Side _right;
    BallHitTypes _hitType = BallHitTypes::Hand;
};

} // namespace lumbrook::hub
